/*
 * Sets up and tears down what the server client needs in a test: a vault holding the server's
 * address and a registry of shared objects. Tokens pass through the vault, where short-lived
 * DatabaseService objects write and read them. signIn() drives the real AuthBloc against prepared
 * answers, whereas logIn() asks the server for a pair and only stores it. The registry is global,
 * so the destructor first lets running work finish, then empties it.
 */
#include "server_session.h"

#include "app/set_up_locators.h"
#include "await_task.h"
#include "contract/account/login_request.h"
#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/json/json_record.h"
#include "platform/registry/locator.h"
#include "sample_answers.h"
#include "sample_records.h"
#include "server/account/auth_repository.h"
#include "server/network/network_access.h"
#include "server/vault/database_service.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTest>

ServerSession::ServerSession(const FakeServer &server)
    : ServerSession(server.url()) {
}

ServerSession::ServerSession(const QString &address)
    : _vault(std::make_unique<TestVault>()) {
    setUpLocators();
    DatabaseService vault;
    // Blocks until the database is ready, so the address is written only after that.
    QCoro::waitFor(vault.initDatabase());
    vault.setCustomApiUrl(address);
}

ServerSession::~ServerSession() {
    // The reads a sign-in starts may still be under way: the registry's holders
    // must outlive their handlers.
    const auto idle = [] {
        return locator.get<CompanyBloc>()->runningHandlers() == 0 &&
               locator.get<ParametersBloc>()->runningHandlers() == 0;
    };
    // Waiting keeps the event loop turning, which lets the handlers finish. If they do not in
    // time, teardown goes on with a warning.
    if (!QTest::qWaitFor(idle))
        qWarning("the sign-in's reads were still running");
    // As at the end of the run: calls still waiting (the page header's read of the
    // user) end while the registry is there.
    NetworkAccess::endPendingCalls();
    // The registry goes before the vault, so its objects are destroyed while the vault still
    // exists.
    locator.reset();
    _vault.reset();
}

void ServerSession::storePair(const QString &token, const QString &refreshToken) {
    QCoro::waitFor(DatabaseService().setCredentials(TokenModel{token, refreshToken}));
}

TokenModel ServerSession::storedPair() const {
    return QCoro::waitFor(DatabaseService().getCredentials());
}

bool ServerSession::isAuthenticated() const {
    return locator.get<AuthBloc>()->state()->isAuthenticated;
}

bool ServerSession::signIn(FakeServer &server, const QString &token, const QString &refreshToken) {
    storePair(token, refreshToken);
    // The pair and all the answers must be in place before the event is added, because handling it
    // starts the requests.
    server.on("GET", api(QStringLiteral("/authentication/CurrentUser")),
              FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
    answerSignInReads(server);
    locator.get<AuthBloc>()->add(AuthenticateSplashUser{});
    // The sign-in reads the company at once: wait for that too, so that the
    // requests forgotten are all of the sign-in's.
    const QString companyPath = api(QStringLiteral("/companies/get"));
    const bool signedIn = QTest::qWaitFor([this, &server, &companyPath] {
        // No running handler could also mean that the company read has not begun, so its request
        // must have arrived as well.
        return isAuthenticated() && !server.requestsTo("GET", companyPath).isEmpty() &&
               locator.get<CompanyBloc>()->runningHandlers() == 0;
    });
    // The requests are forgotten even when the wait timed out and the result is false.
    server.clearRequests();
    return signedIn;
}

void ServerSession::answerSignInReads(FakeServer &server) {
    server.on("GET", api(QStringLiteral("/companies/get")),
              FakeAnswer::json(200, SampleAnswers::companyData()));
    server.on("GET", api(QStringLiteral("/parameters")),
              FakeAnswer::json(200, SampleAnswers::parameterGroups()));
}

QString ServerSession::api(const QString &path) {
    // The path needs its leading slash: "/sellers" becomes "/api/v1/sellers".
    return QStringLiteral("/api/v1") + path;
}

quint16 ServerSession::closedPort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free port. Its number has to be read before closing, since a
    // closed server reports 0.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QByteArray pairBody(const QString &token, const QString &refreshToken) {
    return Json::encode(TokenModel{token, refreshToken});
}

bool ServerSession::logIn(const QString &userName, const QString &password) {
    const LoginRequest request{userName, password};
    const auto pair = awaitTask(AuthRepository().login(request));
    // A failed login returns before storing, so an earlier pair stays in the vault.
    if (!pair)
        return false;
    storePair(pair->token, pair->refreshToken);
    return true;
}
