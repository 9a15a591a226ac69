/*
 * Sets up a signed-in clients page over a fake server and reports the searches it makes. The
 * constructor registers the handler counters and the answers before it shows the window, so that
 * no request from the page can arrive unanswered. Tests then navigate with open, set other results
 * with answerClients and read the queries back.
 */
#include "clients_screen.h"

#include "sample_clients.h"

#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "ui/clients/clients_page.h"

namespace {
const QString searchPath = ServerSession::api("/clients/");
}

QStringList ClientsScreen::allGrants() {
    return {"/home/clients",         "Action/clients/view",   "Action/clients/create",
            "Action/clients/edit",   "Action/clients/delete", "Action/clients/order",
            "Action/clients/invoice"};
}

ClientsScreen::ClientsScreen(FakeServer &server, const QStringList &grants, const QString &country)
    : SignedInScreen(server, grants, country) {
    watch([] { return locator.get<ClientsBloc>()->runningHandlers(); });
    watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
    _server.on("GET", ServerSession::api("/sellers"),
               FakeAnswer::json(
                   200, SampleClients::sellers({SampleClients::ana(), SampleClients::pedro()})));
    _server.on("GET", ServerSession::api("/parameters/Sellers"),
               FakeAnswer::json(200, SampleClients::sellerParameters({{"seller_1", "Cajero"}})));
    answerClients(SampleClients::clients());
    showWindow();
}

ClientsScreen::~ClientsScreen() = default;

void ClientsScreen::answerClients(const QList<ClientModel> &clients, int page, int pages) {
    _server.on(
        "GET", searchPath,
        FakeAnswer::json(200, SampleClients::page(clients, SampleClients::metadata(page, pages))));
}

ClientsPage *ClientsScreen::page() const {
    return content<ClientsPage>();
}

ClientsPage *ClientsScreen::open(const QString &location) {
    goTo(location);
    return page();
}

QStringList ClientsScreen::searches() const {
    return queriesTo(searchPath);
}

// Copies the queries before clearing. The clearing empties the server's whole request log, so
// requests for sellers and parameters are forgotten too; read those first if a test needs them.
QStringList ClientsScreen::takeSearches() {
    const QStringList queries = searches();
    _server.clearRequests();
    return queries;
}
