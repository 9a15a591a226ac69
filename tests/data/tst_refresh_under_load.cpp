#include "await_task.h"
#include "fake_server.h"
#include "sample_records.h"
#include "server_session.h"
#include "slow_credential_store.h"
#include "test_settings.h"

#include "contract/account/login_request.h"
#include "contract/account/token_model.h"
#include "contract/api_operations.h"
#include "contract/shared/identifier_requests.h"
#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/registry/locator.h"
#include "server/clients/clients_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/network/api_call.h"
#include "server/network/endpoints.h"
#include "server/network/network_access.h"
#include "server/network/request_pipeline.h"
#include "server/orders/orders_repository.h"
#include "server/vault/database_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

// Calls met by 401s in waves, with a vault that answers late, against a server
// that hands out a new pair on every refresh and takes each refresh token once.
// No outcome depends on time: what must come late is held back by the server
// until it may go, and the vault's delays are counted in turns of the event
// loop. Tokens are checked with QVERIFY, so that a failing check prints no token.
namespace {
const QString refreshPath = ServerSession::api("/authentication/refreshToken");
const QString logoutPath = ServerSession::api("/authentication/logout");
const QString loginPath = ServerSession::api("/authentication/login");
const QString currentUserPath = ServerSession::api("/authentication/CurrentUser");

// A bound for what must happen, never reached when the code is right.
constexpr int liveness = 30000;

// The server's side of the sign-in: one pair in force; a refresh with its refresh
// token hands out the next pair, any other refresh token is refused.
struct ServerPairs {
    int number = 1;
    bool accessExpired = false;
    int refreshes = 0;
    int refused = 0;

    QByteArray access() const { return "access-" + QByteArray::number(number); }
    QByteArray refresh() const { return "refresh-" + QByteArray::number(number); }
};

QString textOf(const QByteArray &text) {
    return QString::fromUtf8(text);
}

// Runs the call and notes how it ended: its number, or the text it failed with.
QCoro::Task<> noteOutcome(Operation operation, QList<QString> *outcomes) {
    try {
        const int result = co_await RequestPipeline::run<int>(operation);
        outcomes->append(QString::number(result));
    } catch (const RepositoryError &error) {
        outcomes->append(error.text());
    }
}

Operation things(const FakeServer &server, const QString &path = QStringLiteral("/things")) {
    return {.url = server.url(path), .errorKey = "things_error"};
}

QString pathOf(const QString &url) {
    return QUrl(url).path();
}

// One kind of operation: where it goes and how a caller runs it.
struct OperationKind {
    QByteArray method;
    std::function<QString()> url;
    std::function<QCoro::Task<>()> run;
};

QCoro::Task<> runThings(Operation operation) {
    co_await RequestPipeline::run<int>(std::move(operation));
}

QMap<QString, OperationKind> operationKinds(const FakeServer &server) {
    return {
        {"a read",
         {"GET", [&server] { return server.url("/things"); },
          [&server] { return runThings(things(server)); }}},
        {"a write",
         {"POST", [&server] { return server.url("/things/create"); },
          [&server] {
              Operation create = things(server, "/things/create");
              create.verb = HttpVerb::Post;
              create.body = QByteArray(R"({"name":"x"})");
              return runThings(create);
          }}},
        {"clients: delete",
         {"POST", [] { return Endpoints::url(api("POST /clients/delete")); },
          [] { return ClientsRepository().delete_(DeleteClientRequest{12}); }}},
        {"orders: send to the ERP",
         {"POST", [] { return apiCall(api("POST /orders/send/{id}"), 34).url; },
          [] { return OrdersRepository().sendToERP(34); }}},
        {"orders: send all to the ERP",
         {"POST", [] { return Endpoints::url(api("POST /orders/sendAll")); },
          [] { return OrdersRepository().sendAllToERP(); }}},
        {"invoices: send to the SRI",
         {"POST", [] { return apiCall(api("POST /invoices/SendSRI/{id}"), 56).url; },
          [] { return InvoicesRepository().sendToSRI(56); }}},
        {"invoices: send all to the SRI",
         {"POST", [] { return Endpoints::url(api("POST /invoices/SendAllFacturacionSRI")); },
          [] { return InvoicesRepository().sendAllToSRI(); }}},
    };
}
} // namespace

class TestRefreshUnderLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        _server.clearRequests();
        _pairs = ServerPairs{};
        _session = std::make_unique<ServerSession>(_server);
        // A busy vault: every operation answers after a few turns of the event
        // loop, a number of its own from a fixed sequence, so that calls and
        // answers of the server interleave with it.
        _store = std::make_shared<SlowCredentialStore>(
            [turns = QRandomGenerator(63)]() mutable { return int(turns.bounded(1, 6)); });
        _session->vault().reopenWith(_store);
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _server.on("POST", logoutPath, FakeAnswer::json(200, ""));
        _server.on("POST", refreshPath, [this](const FakeRequest &request) {
            const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
            if (sent.value("refreshToken").toString() != textOf(_pairs.refresh())) {
                ++_pairs.refused;
                return FakeAnswer::json(401, R"({"error":"refresh token already used"})");
            }
            ++_pairs.number;
            ++_pairs.refreshes;
            _pairs.accessExpired = false;
            return FakeAnswer::json(200,
                                    pairBody(textOf(_pairs.access()), textOf(_pairs.refresh())));
        });
    }
    void cleanup() {
        _server.releaseHeld();
        _server.setAnnouncesClose(true);
        _session.reset();
        // The store's last answers may still be on their way.
        QTRY_VERIFY(_store->idle());
        _store.reset();
        _settings.setTransferTimeout(30000);
        _settings.setRefreshTimeout(40000);
    }

    // Each wave expires the access token and sends calls that overlap: some are
    // refused at once, some only after the refresh has stored the next pair (the
    // server holds their 401 back until the new pair has come back to it). Every
    // call must come back with its answer, each wave with one refresh, and the
    // sign-in must stay.
    void overlappingAndLate401sAreAllReplayed_data() {
        QTest::addColumn<int>("waves");
        QTest::addColumn<int>("callsPerWave");
        QTest::newRow("one call at a time") << 25 << 1;
        QTest::newRow("overlapping calls") << 12 << 12;
    }
    void overlappingAndLate401sAreAllReplayed() {
        QFETCH(int, waves);
        QFETCH(int, callsPerWave);
        _server.on("GET", "/things", [this](const FakeRequest &request) {
            const bool valid = !_pairs.accessExpired &&
                               request.header("authorization") == "Bearer " + _pairs.access();
            if (valid) {
                // The new pair is stored and in use: the late refusals may go.
                QTimer::singleShot(0, &_server, [this] { _server.releaseHeld(); });
                return FakeAnswer::json(200, "7");
            }
            FakeAnswer answer = FakeAnswer::json(401, "");
            answer.held = _pairs.accessExpired && request.query == QStringLiteral("late=1");
            return answer;
        });

        QList<QString> outcomes;
        for (int wave = 0; wave < waves; ++wave) {
            outcomes.clear();
            _pairs.accessExpired = true;
            for (int i = 0; i < callsPerWave; ++i)
                noteOutcome(things(_server, i % 3 == 1 ? "/things?late=1" : "/things"), &outcomes);
            QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), callsPerWave, liveness);
            QCOMPARE(outcomes, QList<QString>(callsPerWave, QStringLiteral("7")));
        }

        QCOMPARE(_pairs.refreshes, waves);
        QCOMPARE(_pairs.refused, 0);
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
        QVERIFY(_session->storedPair() ==
                (TokenModel{textOf(_pairs.access()), textOf(_pairs.refresh())}));
        QVERIFY(_session->isAuthenticated());
    }

    // A 401 on any kind of operation is refreshed and replayed, every time, also
    // when the server ends each write's connection without saying so: the refresh
    // right after a refused write must reach it all the same.
    void a401OnEveryKindOfOperationIsRefreshedAndReplayed_data() {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : operationKinds(_server).keys())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void a401OnEveryKindOfOperationIsRefreshedAndReplayed() {
        QFETCH(QString, kind);
        const OperationKind operation = operationKinds(_server).value(kind);
        const QString path = pathOf(operation.url());
        _server.setAnnouncesClose(false);
        _server.on(operation.method, path, [this](const FakeRequest &request) {
            const bool valid = !_pairs.accessExpired &&
                               request.header("authorization") == "Bearer " + _pairs.access();
            return valid ? FakeAnswer::json(200, "7") : FakeAnswer::json(401, "");
        });

        constexpr int rounds = 12;
        for (int round = 1; round <= rounds; ++round) {
            _pairs.accessExpired = true;
            try {
                awaitTask(operation.run());
            } catch (const RepositoryError &error) {
                QFAIL(
                    qPrintable(QStringLiteral("round %1 failed: %2").arg(round).arg(error.text())));
            }
            QCOMPARE(_pairs.refreshes, round);
            const QList<FakeRequest> sent = _server.requestsTo(operation.method, path);
            QCOMPARE(sent.size(), 2 * round);
            QVERIFY(sent.last().header("authorization") == "Bearer " + _pairs.access());
        }
        QCOMPARE(_pairs.refused, 0);
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
        QVERIFY(_session->storedPair() ==
                (TokenModel{textOf(_pairs.access()), textOf(_pairs.refresh())}));
        QVERIFY(_session->isAuthenticated());
    }

    // The server takes the refresh and never answers. The calls waiting for it
    // fail with their own key once the refresh time-out has passed (the
    // exchange's own time-out is far beyond the test), and the user is sent to
    // sign in again; that sign-in and the next refresh do not wait for the
    // stalled one, which may not undo them when it finally ends.
    void aRefreshTheServerNeverAnswersEndsWithinItsTimeOut() {
        _settings.setTransferTimeout(3600000);
        _settings.setRefreshTimeout(1000);
        _server.on("POST", refreshPath, FakeAnswer::never());
        // The five refusals go out together, so that the five calls wait for the
        // same refresh.
        _server.on("GET", "/things", [this](const FakeRequest &request) {
            if (request.header("authorization") == "Bearer " + _pairs.access())
                return FakeAnswer::json(200, "7");
            FakeAnswer refused = FakeAnswer::json(401, "");
            refused.held = _pairs.number == 0;
            return refused;
        });
        _pairs.number = 0; // access-1 is refused from now on

        QList<QString> failures;
        for (int i = 0; i < 5; ++i)
            noteOutcome(things(_server), &failures);
        QTRY_COMPARE_WITH_TIMEOUT(_server.heldCount(), 5, liveness);
        _server.releaseHeld();
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 5, liveness);
        QCOMPARE(failures, QList<QString>(5, QStringLiteral("things_error")));
        QCOMPARE(_server.requestsTo("POST", refreshPath).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!_session->isAuthenticated(), liveness);
        QTRY_VERIFY_WITH_TIMEOUT(!_session->storedPair().isNotEmpty(), liveness);

        // A new sign-in, while the stalled refresh is still open at the server.
        _pairs.number = 5;
        _server.on("POST", loginPath, FakeAnswer::json(200, pairBody("access-5", "refresh-5")));
        _server.on("GET", currentUserPath, [this](const FakeRequest &request) {
            if (request.header("authorization") == "Bearer " + _pairs.access())
                return FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser()));
            return FakeAnswer::json(401, "");
        });
        locator.get<AuthBloc>()->add(LoginUser{LoginRequest{"cajero", "clave"}});
        QTRY_VERIFY_WITH_TIMEOUT(_session->isAuthenticated(), liveness);
        QVERIFY(_session->storedPair() == (TokenModel{"access-5", "refresh-5"}));

        // The new pair's own 401 gets a refresh of its own, which is answered.
        _server.on("POST", refreshPath, FakeAnswer::json(200, pairBody("access-6", "refresh-6")));
        _pairs.number = 6;
        QCOMPARE(awaitTask(RequestPipeline::run<int>(things(_server))), 7);
        QCOMPARE(_server.requestsTo("POST", refreshPath).size(), 2);

        // The stalled refresh ends at last, without an answer: a server not
        // reached signs nobody out, and the new sign-in's pair stays.
        const auto settled = [this] {
            return _store->idle() && locator.get<CompanyBloc>()->runningHandlers() == 0 &&
                   locator.get<ParametersBloc>()->runningHandlers() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), liveness);
        _server.clearRequests();
        NetworkAccess::endPendingCalls();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), liveness);
        QVERIFY(_session->isAuthenticated());
        QVERIFY(_session->storedPair() == (TokenModel{"access-6", "refresh-6"}));
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
    }

    // The vault lost half its pair: the next call finds no whole pair, starts
    // emptying the vault (the store is slow) and tells the server, without a
    // token. A sign-in made while the emptying runs is stored after it, asks
    // for its user with its pair, and stays.
    void aSignInWhileTheVaultEmptiesStays() {
        _store->entries().remove(DatabaseService::userRefreshTokenKey);
        _store->holdFromNextRemoval();
        FakeAnswer heldLogout = FakeAnswer::json(200, "");
        heldLogout.held = true;
        _server.on("POST", logoutPath, heldLogout);
        _server.on("GET", "/things", FakeAnswer::json(200, "7"));
        QList<QString> outcomes;
        noteOutcome(things(_server), &outcomes);
        // The emptying has begun: the store holds it at its first removal.
        QTRY_VERIFY_WITH_TIMEOUT(_store->holding(), liveness);
        const quint64 before = DatabaseService().credentialsVersion();

        _server.on("POST", loginPath, FakeAnswer::json(200, pairBody("access-5", "refresh-5")));
        _server.on("GET", currentUserPath, [](const FakeRequest &request) {
            if (request.header("authorization") == "Bearer access-5")
                return FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser()));
            return FakeAnswer::json(401, "");
        });
        auto *auth = locator.get<AuthBloc>();
        auth->add(LoginUser{LoginRequest{"cajero", "clave"}});
        // The sign-in has asked to store its pair: the emptying goes on now.
        QTRY_VERIFY_WITH_TIMEOUT(DatabaseService().credentialsVersion() != before, liveness);
        _store->release();
        const auto settled = [this, auth] {
            return _store->idle() && auth->runningHandlers() == 0 &&
                   locator.get<CompanyBloc>()->runningHandlers() == 0 &&
                   locator.get<ParametersBloc>()->runningHandlers() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!_server.requestsTo("GET", currentUserPath).isEmpty() && settled(),
                                 liveness);
        // The call that found no pair hears from the server only now.
        _server.releaseHeld();
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, liveness);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), liveness);

        QVERIFY(_session->isAuthenticated());
        QVERIFY(_session->storedPair() == (TokenModel{"access-5", "refresh-5"}));
        QVERIFY(!DatabaseService().getUserInformation().isEmpty());
        QCOMPARE(_server.requestsTo("POST", logoutPath).size(), 1);
    }

private:
    FakeServer _server;
    TestSettings _settings;
    ServerPairs _pairs;
    std::shared_ptr<SlowCredentialStore> _store;
    std::unique_ptr<ServerSession> _session;
};

QTEST_GUILESS_MAIN(TestRefreshUnderLoad)
#include "tst_refresh_under_load.moc"
