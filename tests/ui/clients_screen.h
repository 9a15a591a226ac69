#pragma once

#include "fake_server.h"
#include "server_session.h"

#include "domain/models/clients/client_model.h"
#include "ui/widgets/misc/dialog_frame.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class ClientsPage;
class DialogFrame;
class Router;

// The clients page as a signed-in user sees it: a window with the program's
// router, the registry and the vault of a ServerSession pointed at a fake server
// that answers the client search, the sellers and the seller parameters.
class ClientsScreen {
public:
    // Every client action key and the route.
    static QStringList allGrants();

    // `server` must be started; it answers page `page` of `pages` with `clients`.
    ClientsScreen(FakeServer &server, const QStringList &grants = allGrants(),
                  const QString &country = QStringLiteral("Ecuador"));
    ~ClientsScreen();

    void answerClients(const QList<ClientModel> &clients, int page = 1, int pages = 1);

    // Goes to `location` and waits for its page and its search.
    ClientsPage *open(const QString &location = QStringLiteral("/home/clients"));
    // The clients page on show, once the fade has ended; null when there is none.
    ClientsPage *page() const;
    QWidget *window() { return &_window; }
    Router *router() const { return _router; }
    ServerSession &session() { return *_session; }

    // The queries of the client searches received since the last call.
    QStringList takeSearches();
    // The same, without forgetting them.
    QStringList searches() const;
    // Waits until no state holder handler runs and no reply is pending.
    void settle();

    // The dialog on show, or null.
    static DialogFrame *dialog();
    // Waits for a dialog to show its view of type T.
    template <typename T> static T *dialogView() {
        DialogFrame *frame = dialog();
        return frame ? frame->findChild<T *>() : nullptr;
    }
    // Types `text` into `field` key by key, accented letters included.
    static void type(QWidget *field, const QString &text);
    // The texts of the error and message bars on show.
    QStringList bars() const;

private:
    FakeServer &_server;
    std::unique_ptr<ServerSession> _session;
    QWidget _window;
    Router *_router = nullptr;
};
