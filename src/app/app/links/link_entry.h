#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Router;
class SingleInstance;
struct AppContext;

// Where the links of the account e-mails come in: the program's command line
// and later starts of the program. A link opens its page (confirming an
// address, resetting a password) with both values, signed out, as those pages
// require: a signed-in user (or one whose sign-in start-up restores) is asked
// first, and only "Yes" signs out, after which the page opens. A text that is
// not one of our links is refused in the error bar and opens nothing. When
// several links come while the question is open, the latest is the one opened.
class LinkEntry : public QObject {
    Q_OBJECT
public:
    LinkEntry(const AppContext &context, Router *router, QObject *parent = nullptr);

    // The program's links once its window shows: `link` (the command line's),
    // those later starts handed to `instance` meanwhile (`handedOver`), and
    // from now on each one a later start hands over.
    static LinkEntry *start(const AppContext &context, Router *router, QObject *parent,
                            SingleInstance &instance, const QString &link,
                            const QStringList &handedOver);

    // The link among the program's arguments (the program's own name first): the
    // first that is no option; empty when there is none.
    static QString fromArguments(const QStringList &arguments);

    // Opens `text` (nothing happens for an empty one).
    void open(const QString &text);
    // The same for a later start: the window comes to the front first.
    void openFromAnotherStart(const QString &text);

    // The question before signing out, while it is open.
    QDialog *question() const { return _question; }

private:
    QCoro::Task<> openLink(QString location);
    QCoro::Task<bool> someoneSignedIn();

    const AppContext &_context;
    QPointer<Router> _router;
    QPointer<QDialog> _question;
    // The link's page, opened once the sign-out it waits for has happened.
    QString _afterSignOut;
    // The link the open question is about.
    QString _asked;
};
