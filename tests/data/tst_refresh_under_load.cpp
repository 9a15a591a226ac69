#include "await_task.h"
#include "fake_server.h"
#include "sample_records.h"
#include "server_session.h"
#include "test_settings.h"

#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/registry/locator.h"
#include "records/account/login_request.h"
#include "records/account/token_model.h"
#include "server/network/network_access.h"
#include "server/network/request_pipeline.h"
#include "server/vault/credential_store.h"
#include "server/vault/database_service.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <QCoroTimer>

// Calls met by 401s in waves, with a vault that answers late, against a server
// that hands out a new pair on every refresh and takes each refresh token once.
// Tokens are checked with QVERIFY, so that a failing check prints no token.
namespace {
const QString refreshPath = ServerSession::api("/authentication/refreshToken");
const QString logoutPath = ServerSession::api("/authentication/logout");
const QString loginPath = ServerSession::api("/authentication/login");
const QString currentUserPath = ServerSession::api("/authentication/CurrentUser");

// A protected store that is busy: every operation answers after a pause of a
// few milliseconds, each of its own length, so that answers overtake each other.
class BusyCredentialStore : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        ++_reads;
        co_await pause();
        const auto it = _entries.constFind(key);
        if (it == _entries.cend())
            co_return std::nullopt;
        co_return *it;
    }
    QCoro::Task<> write(QString key, QString value) override {
        co_await pause();
        _entries.insert(key, value);
    }
    QCoro::Task<> remove(QString key) override {
        co_await pause();
        _entries.remove(key);
    }

    int reads() const { return _reads; }
    bool idle() const { return _busy == 0; }

private:
    QCoro::Task<> pause() {
        ++_busy;
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(int(QRandomGenerator::global()->bounded(1, 6)));
        co_await timer;
        --_busy;
    }

    QHash<QString, QString> _entries;
    int _reads = 0;
    int _busy = 0;
};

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
} // namespace

class TestRefreshUnderLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        _server.clearRequests();
        _pairs = ServerPairs{};
        _session = std::make_unique<ServerSession>(_server);
        _store = std::make_shared<BusyCredentialStore>();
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
        _session.reset();
        // The store's last answers may still be on their way.
        QTRY_VERIFY(_store->idle());
        _store.reset();
        _settings.setTransferTimeout(30000);
        _settings.setRefreshTimeout(40000);
    }

    // Each wave expires the access token and sends calls that overlap: some are
    // refused at once, some only after the refresh has stored the next pair. Every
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
            FakeAnswer answer = valid ? FakeAnswer::json(200, "7") : FakeAnswer::json(401, "");
            // Some answers come late: their 401 arrives after the refresh that
            // another call started has stored the next pair.
            if (request.query == QStringLiteral("late=1"))
                answer.delayMs = 40;
            return answer;
        });

        QList<QString> outcomes;
        QElapsedTimer clock;
        clock.start();
        for (int wave = 0; wave < waves; ++wave) {
            outcomes.clear();
            _pairs.accessExpired = true;
            for (int i = 0; i < callsPerWave; ++i)
                noteOutcome(things(_server, i % 3 == 1 ? "/things?late=1" : "/things"), &outcomes);
            QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), callsPerWave, 10000);
            QCOMPARE(outcomes, QList<QString>(callsPerWave, QStringLiteral("7")));
        }

        QCOMPARE(_pairs.refreshes, waves);
        QCOMPARE(_pairs.refused, 0);
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
        QVERIFY(_session->storedPair() ==
                (TokenModel{textOf(_pairs.access()), textOf(_pairs.refresh())}));
        QVERIFY(_session->isAuthenticated());
        QVERIFY2(clock.elapsed() < 60000, "the waves took far longer than the vault's pauses");
    }

    // The server takes the refresh and never answers. The calls waiting for it
    // fail with their own key once the refresh time-out has passed, long before
    // the exchange's own time-out, and the user is sent to sign in again; that
    // sign-in and the next refresh do not wait for the stalled one, which may
    // not undo them when it finally ends.
    void aRefreshTheServerNeverAnswersEndsWithinItsTimeOut() {
        _settings.setTransferTimeout(20000);
        _settings.setRefreshTimeout(1000);
        _server.on("POST", refreshPath, FakeAnswer::never());
        _server.on("GET", "/things", [this](const FakeRequest &request) {
            if (request.header("authorization") == "Bearer " + _pairs.access())
                return FakeAnswer::json(200, "7");
            return FakeAnswer::json(401, "");
        });
        _pairs.number = 0; // access-1 is refused from now on

        QList<QString> failures;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i)
            noteOutcome(things(_server), &failures);
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 5, 10000);
        QVERIFY2(clock.elapsed() < 10000, "the calls waited for the exchange's own time-out");
        QCOMPARE(failures, QList<QString>(5, QStringLiteral("things_error")));
        QCOMPARE(_server.requestsTo("POST", refreshPath).size(), 1);
        QTRY_VERIFY(!_session->isAuthenticated());
        QTRY_VERIFY(!_session->storedPair().isNotEmpty());

        // A new sign-in, while the stalled refresh is still open at the server.
        _pairs.number = 5;
        _server.on("POST", loginPath, FakeAnswer::json(200, pairBody("access-5", "refresh-5")));
        _server.on("GET", currentUserPath, [this](const FakeRequest &request) {
            if (request.header("authorization") == "Bearer " + _pairs.access())
                return FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser()));
            return FakeAnswer::json(401, "");
        });
        clock.restart();
        locator.get<AuthBloc>()->add(LoginUser{LoginRequest{"cajero", "clave"}});
        QTRY_VERIFY_WITH_TIMEOUT(_session->isAuthenticated(), 5000);
        QVERIFY(_session->storedPair() == (TokenModel{"access-5", "refresh-5"}));

        // The new pair's own 401 gets a refresh of its own, which is answered.
        _server.on("POST", refreshPath, FakeAnswer::json(200, pairBody("access-6", "refresh-6")));
        _pairs.number = 6;
        QCOMPARE(awaitTask(RequestPipeline::run<int>(things(_server))), 7);
        QVERIFY2(clock.elapsed() < 10000, "the sign-in waited for the stalled refresh");
        QCOMPARE(_server.requestsTo("POST", refreshPath).size(), 2);

        // The stalled refresh ends at last: it reads the stored pair (two reads),
        // finds the new sign-in's, and leaves it alone.
        const auto settled = [this] {
            return _store->idle() && locator.get<CompanyBloc>()->runningHandlers() == 0 &&
                   locator.get<ParametersBloc>()->runningHandlers() == 0;
        };
        QTRY_VERIFY(settled());
        _server.clearRequests();
        const int readsBefore = _store->reads();
        NetworkAccess::endPendingCalls();
        QTRY_VERIFY(_store->reads() >= readsBefore + 2 && settled());
        QVERIFY(_session->isAuthenticated());
        QVERIFY(_session->storedPair() == (TokenModel{"access-6", "refresh-6"}));
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
    }

private:
    FakeServer _server;
    TestSettings _settings;
    ServerPairs _pairs;
    std::shared_ptr<BusyCredentialStore> _store;
    std::unique_ptr<ServerSession> _session;
};

QTEST_GUILESS_MAIN(TestRefreshUnderLoad)
#include "tst_refresh_under_load.moc"
