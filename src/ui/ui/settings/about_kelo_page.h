#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class CustomDialogGeneral;
class QLabel;

// The contact dialog of the general settings: the maker's logo and four
// contact items (web page, street address, telephone, e-mail), each an icon, a
// bold label and the value; a click on any of them opens the item's link with
// the system's handler (the address as a map search). Below them, where the
// program keeps a log, the log file's path for support; a click opens its
// folder.
class AboutKeloPage : public QWidget {
    Q_OBJECT
public:
    // Opens a link; true when the system took it.
    using Opener = std::function<bool(const QUrl &)>;

    struct Contact {
        QString iconPath;
        QString labelKey;
        QString value;
        QUrl link;
    };

    explicit AboutKeloPage(QWidget *parent = nullptr, Opener opener = {},
                           const QString &logPath = {});

    // The dialog over `opener`, with the program's log file.
    static CustomDialogGeneral *open(QWidget *opener);

    // The maker's contact data, as this build carries it.
    static QList<Contact> contacts();
    // The logo's side: 5 % of a window's width when it is wider than high, else 8 %.
    static int logoSide(const QSize &window);

    QLabel *logo() const { return _logo; }
    // The clickable value of each item, in order (the log file's last).
    const QList<QLabel *> &values() const { return _values; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Opener _opener;
    QLabel *_logo;
    QList<QLabel *> _values;
};
