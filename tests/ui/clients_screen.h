#pragma once

#include "signed_in_screen.h"

#include "contract/clients/client_model.h"

#include <QList>
#include <QString>
#include <QStringList>

class ClientsPage;

// The clients page as a signed-in user sees it, with a fake server that answers
// the client search, the sellers and the seller parameters.
class ClientsScreen : public SignedInScreen {
public:
    // Every client action key and the route.
    static QStringList allGrants();

    // `server` must be started.
    explicit ClientsScreen(FakeServer &server, const QStringList &grants = allGrants(),
                           const QString &country = QStringLiteral("Ecuador"));
    ~ClientsScreen();

    // The search answers page `page` of `pages` with `clients`.
    void answerClients(const QList<ClientModel> &clients, int page = 1, int pages = 1);

    // Goes to `location` and waits for its page and its search.
    ClientsPage *open(const QString &location = QStringLiteral("/home/clients"));
    // The clients page on show, once the fade has ended; null when there is none.
    ClientsPage *page() const;

    // The queries of the client searches received since the last call.
    QStringList takeSearches();
    // The same, without forgetting them.
    QStringList searches() const;
};
