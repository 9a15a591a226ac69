#include "clients_screen.h"

#include "sample_clients.h"
#include "sample_records.h"

#include "data/services/database/box.h"
#include "data/services/database/vault_storage.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/blocs/clients/clients_bloc.h"
#include "domain/blocs/sellers/sellers_bloc.h"
#include "domain/models/auth/current_user_model.h"
#include "locators/locator.h"
#include "router/app_router.h"
#include "router/router.h"
#include "ui/pages/home/clients/clients_page.h"
#include "ui/pages/home/home_page.h"
#include "ui/widgets/misc/dialog_frame.h"
#include "ui/widgets/misc/notification_bar.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTest>

QStringList ClientsScreen::allGrants() {
    return {"/home/clients",         "Action/clients/view",   "Action/clients/create",
            "Action/clients/edit",   "Action/clients/delete", "Action/clients/order",
            "Action/clients/invoice"};
}

ClientsScreen::ClientsScreen(FakeServer &server, const QStringList &grants, const QString &country)
    : _server(server) {
    _server.clearRequests();
    _session = std::make_unique<ServerSession>(_server);
    QJsonObject user = SampleRecords::currentUser();
    QJsonObject inner = user.value("user").toObject();
    QJsonObject company = inner.value("company").toObject();
    company["country"] = country;
    inner["company"] = company;
    user["user"] = inner;
    // The page header asks the server for the current user and stores its
    // grants: the server grants what the test does.
    user["role"] = "Seller";
    user["roleRoutes"] = QJsonArray::fromStringList(grants);
    _server.on("GET", ServerSession::api("/authentication/CurrentUser"),
               FakeAnswer::json(200, QJsonDocument(user).toJson(QJsonDocument::Compact)));
    _session->storePair("access-1", "refresh-1");
    locator.get<AuthBloc>()->add(AuthenticateSplashUser{});
    if (!QTest::qWaitFor([this] { return _session->isAuthenticated(); }))
        qWarning("the sign-in was not restored");
    _session->vault().storeUser("Seller", grants);
    locator.get<AuthBloc>()->userData().set(
        *Json::decode<CurrentUserModel>(QJsonDocument(user).toJson(QJsonDocument::Compact)));
    _session->vault().storage()->box().put("Company", QVariantMap{{"mainSt", "Av. Amazonas"},
                                                                  {"sideSt", "Colón"},
                                                                  {"phone", "022345678"},
                                                                  {"email", "caja@panaderia.ec"},
                                                                  {"country", country}});
    _server.on("GET", ServerSession::api("/sellers"),
               FakeAnswer::json(
                   200, SampleClients::sellers({SampleClients::ana(), SampleClients::pedro()})));
    _server.on("GET", ServerSession::api("/parameters/Sellers"),
               FakeAnswer::json(200, SampleClients::sellerParameters({{"seller_1", "Cajero"}})));
    answerClients(SampleClients::clients());
    _server.clearRequests();
    _window.resize(1280, 800);
    _router = AppRouter::create(&_window);
    _router->resize(_window.size());
    _window.show();
    if (!QTest::qWaitForWindowExposed(&_window))
        qWarning("the window was not shown");
}

ClientsScreen::~ClientsScreen() {
    if (DialogFrame *open = dialog())
        open->close();
    delete _router;
    _router = nullptr;
    // The registry's holders go with the session: let their calls end first.
    settle();
    _session.reset();
}

void ClientsScreen::answerClients(const QList<ClientModel> &clients, int page, int pages) {
    _server.on(
        "GET", ServerSession::api("/clients/"),
        FakeAnswer::json(200, SampleClients::page(clients, SampleClients::metadata(page, pages))));
}

ClientsPage *ClientsScreen::page() const {
    auto *home = qobject_cast<HomePage *>(_router->currentPage());
    return home ? qobject_cast<ClientsPage *>(home->content()) : nullptr;
}

ClientsPage *ClientsScreen::open(const QString &location) {
    _router->go(location);
    settle();
    QTest::qWait(Router::transitionMs + 50);
    return page();
}

QStringList ClientsScreen::searches() const {
    QStringList queries;
    for (const FakeRequest &request : _server.requestsTo("GET", ServerSession::api("/clients/")))
        queries << request.query;
    return queries;
}

QStringList ClientsScreen::takeSearches() {
    const QStringList queries = searches();
    _server.clearRequests();
    return queries;
}

void ClientsScreen::settle() {
    const auto idle = [] {
        return locator.get<ClientsBloc>()->runningHandlers() == 0 &&
               locator.get<SellersBloc>()->runningHandlers() == 0;
    };
    for (int round = 0; round < 2; ++round) {
        QTest::qWait(10);
        if (!QTest::qWaitFor(idle, 5000))
            qWarning("the state holders are still busy");
    }
}

DialogFrame *ClientsScreen::dialog() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *frame = qobject_cast<DialogFrame *>(widget); frame && frame->isVisible())
            return frame;
    }
    return nullptr;
}

void ClientsScreen::type(QWidget *field, const QString &text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

QStringList ClientsScreen::bars() const {
    QStringList texts;
    for (NotificationBar *bar : _window.findChildren<NotificationBar *>())
        texts << bar->text();
    return texts;
}
