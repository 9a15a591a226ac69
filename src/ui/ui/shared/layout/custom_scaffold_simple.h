#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QToolButton;

// The plain page frame of the account pages: a flat top bar with a back button
// when there is a page to go back to, and the body below it on the given
// background.
class CustomScaffoldSimple : public QWidget {
    Q_OBJECT
public:
    // How the top bar draws its icons.
    struct IconStyle {
        QColor color;
        int size = 24;
    };

    // `key` names the frame (its object name); takes `body` as its own. Without a
    // top-bar colour the bar is transparent. The icon style applies only to mobile
    // and tablet windows; the others draw the theme's icons.
    CustomScaffoldSimple(const QString &key, QWidget *body, std::optional<QColor> topBarColor,
                         const QColor &backgroundColor, const IconStyle &iconStyle,
                         QWidget *parent = nullptr);

    QWidget *body() const { return _body; }
    QWidget *topBar() const { return _topBar; }
    QToolButton *backButton() const { return _back; }
    QColor backgroundColor() const { return _background; }
    // For pages whose background follows the window's width class or the theme.
    void setBackgroundColor(const QColor &color);
    // The icon style in use for the current width of the window.
    IconStyle activeIconStyle() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QWidget *_topBar;
    QToolButton *_back;
    QWidget *_body;
    QColor _background;
    IconStyle _iconStyle;
};
