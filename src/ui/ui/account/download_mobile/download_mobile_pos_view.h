#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TextLink;

// The page of "/mobilePlatformDownload": a welcome page that presents the
// program, names its mobile editions and leads on to the login page. The two
// store buttons do nothing yet.
class DownloadMobilePosView : public QWidget {
    Q_OBJECT
public:
    explicit DownloadMobilePosView(QWidget *parent = nullptr);

    QLabel *logo() const { return _logo; }
    QPushButton *androidButton() const { return _android; }
    QPushButton *iosButton() const { return _ios; }
    TextLink *continueLink() const { return _continue; }

private:
    QLabel *_logo;
    QPushButton *_android;
    QPushButton *_ios;
    TextLink *_continue;
};
