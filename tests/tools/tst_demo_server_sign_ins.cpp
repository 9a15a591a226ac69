// The server's own files, named from its folder as the server names them.
#include "http/api_server.h"
#include "http/database_sessions.h"
#include "http/database_throttle_counts.h"
#include "http/password_hash.h"
#include "http/rights.h"
#include "http/sign_in_throttle.h"
#include "resources/imports/staged_import.h"
#include "resources/routes.h"
#include "store/database.h"
#include "store/store.h"
#include "store_opening.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPasswordDigestor>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <list>
#include <memory>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {
// How a ServerHere differs from the server's defaults.
struct HereOptions {
    int slowThreads = 0; // of each kind; 0: the server's own count
    bool trustLocalProxy = false;
};

// A whole server in this process, on the sample shop in memory, whose slow
// work of a kind can be held where it starts until the test lets it go.
class ServerHere {
public:
    ~ServerHere() {
        letGo();
        _api.reset();
        PasswordHash::setCostForTests(PasswordHash::iterations);
    }

    bool start(HereOptions options = {}) {
        // Who waits for whom is tested here, not what a hash costs.
        PasswordHash::setCostForTests(1000);
        QString error;
        StoreStart sample;
        sample.seed = QStringLiteral(KELO_DEMO_SEED);
        _store = openStore(sample, &error);
        QFile rights(QStringLiteral(KELO_DEMO_RIGHTS));
        if (!_store || !rights.open(QIODevice::ReadOnly) ||
            !_rights.read(rights.readAll(), &error)) {
            qWarning() << error;
            return false;
        }
        _sessions = std::make_unique<DatabaseSessions>(*_store, 300s, 12h);
        // On a clock that stands still: a wait never ends while the test looks.
        _throttle =
            std::make_unique<SignInThrottle>(std::make_unique<DatabaseThrottleCounts>(*_store),
                                             [now = SignInThrottle::Clock::now()] { return now; });
        _api = std::make_unique<ApiServer>(*_sessions, _rights, *_store);
        addAllRoutes(*_api, {*_store, *_sessions, *_throttle, nullptr});
        if (options.slowThreads > 0)
            _api->setSlowWorkThreads(options.slowThreads, options.slowThreads);
        if (options.trustLocalProxy)
            _api->setTrustedProxies({QHostAddress(QHostAddress::LocalHost)});
        _api->setSlowWorkHook([this](SlowWork kind, const QStringList &names) {
            {
                const QMutexLocker lock(&_mutex);
                _started.append(names);
            }
            if (!_holding.load() || kind != _held)
                return;
            ++_waiting;
            _gate.acquire();
            --_waiting;
        });
        _port = _api->listen(QHostAddress::LocalHost, 0, 60s);
        return _port != 0;
    }

    // Holds every piece of slow work of `kind` from now on.
    void hold(SlowWork kind) {
        _held = kind;
        _holding = true;
    }
    int waiting() const { return _waiting.load(); }
    void letGo() {
        _holding = false;
        _gate.release(1000);
    }
    // Lets one piece of held work go on.
    void letOneGo() { _gate.release(1); }
    // Whom each piece of slow work was for, in the order they started.
    QList<QStringList> started() const {
        const QMutexLocker lock(&_mutex);
        return _started;
    }

    ApiServer &api() { return *_api; }

    Store &store() { return *_store; }

    std::unique_ptr<QNetworkReply> post(const QString &path, const QJsonArray &rows,
                                        const QString &token) {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1%2").arg(_port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return std::unique_ptr<QNetworkReply>(
            _network.post(request, QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    }
    std::unique_ptr<QNetworkReply> post(const QString &path, const QJsonObject &body,
                                        const QString &token = {},
                                        const QByteArray &forwardedFor = {}) {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1%2").arg(_port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        // A till behind the proxy comes on a connection of its own: a client
        // sends only a few requests at once on its connections.
        QNetworkAccessManager &network = forwardedFor.isEmpty() ? _network : _tills.emplace_back();
        if (!forwardedFor.isEmpty())
            request.setRawHeader("X-Forwarded-For", forwardedFor);
        return std::unique_ptr<QNetworkReply>(
            network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    }
    // The access token of a sign-in; empty when it is refused.
    QString tokenOf(const QString &user, const QString &password) {
        const auto reply = signIn(user, password);
        if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, 30000))
            return {};
        return QJsonDocument::fromJson(reply->readAll()).object().value("token").toString();
    }
    std::unique_ptr<QNetworkReply> signIn(const QString &user, const QString &password,
                                          const QByteArray &forwardedFor = {}) {
        return post("/authentication/login", {{"username", user}, {"password", password}}, {},
                    forwardedFor);
    }

private:
    std::unique_ptr<Store> _store;
    Rights _rights;
    std::unique_ptr<DatabaseSessions> _sessions;
    std::unique_ptr<SignInThrottle> _throttle;
    std::unique_ptr<ApiServer> _api;
    QNetworkAccessManager _network;
    std::list<QNetworkAccessManager> _tills;
    quint16 _port = 0;
    std::atomic<bool> _holding{false};
    std::atomic<SlowWork> _held{SlowWork::Hashing};
    std::atomic<int> _waiting{0};
    QSemaphore _gate;
    mutable QMutex _mutex;
    QList<QStringList> _started;
};

int statusOf(const QNetworkReply &reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// `count` clients to import, named "Importado N"; the last `unknownSellers`
// name a seller there is not.
QJsonArray importedClients(int count, int unknownSellers = 0) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        QJsonObject row{{"key", QString::number(1700000000 + i)},
                        {"ruc", QString::number(1700000000 + i)},
                        {"name", QStringLiteral("Importado %1").arg(i)},
                        {"seller", "V001"}};
        if (i >= count - unknownSellers)
            row.insert("seller", "V999");
        rows.append(row);
    }
    return rows;
}

// Holds an import after each of its staging writes of `rowsPerWrite` rows
// until the test lets it go; as it goes, the imports stage as they did.
class HeldStaging {
public:
    explicit HeldStaging(int rowsPerWrite) {
        StagedImport::setStagingForTests(rowsPerWrite, [this] {
            _written.release();
            _gate.acquire();
        });
    }
    ~HeldStaging() { StagedImport::setStagingForTests(250, {}); }
    // Staging writes done so far.
    int written() const { return _written.available(); }
    void letGo() { _gate.release(100000); }

private:
    QSemaphore _written;
    QSemaphore _gate;
};

qint64 countOf(Store &store, const char *sql) {
    return store.value(QString::fromLatin1(sql), {}).toLongLong();
}

qint64 importedCount(Store &store) {
    return store.value("SELECT COUNT(*) FROM clients WHERE body LIKE ?", {"%Importado %"})
        .toLongLong();
}

qint64 stagedCount(Store &store) {
    return countOf(store, "SELECT COUNT(*) FROM staged_clients") +
           countOf(store, "SELECT COUNT(*) FROM staged_links");
}

QJsonObject smallOrder() {
    return {{"clientId", 5},
            {"products", QJsonArray{QJsonObject{
                             {"productId", 1}, {"quantity", 1}, {"price", 2.5}, {"discount", 0}}}}};
}
} // namespace

// The demo server's sign-ins and its throttle of anonymous attempts, kept in a
// new database in memory for each test, on a clock the test moves.
class TestDemoServerSignIns : public QObject {
    Q_OBJECT
private:
    using Attempt = SignInThrottle::Attempt;
    SignInThrottle::Clock::time_point _now = SignInThrottle::Clock::now();
    std::unique_ptr<Store> _store;

    SignInThrottle throttle() {
        return SignInThrottle(std::make_unique<DatabaseThrottleCounts>(*_store),
                              [this] { return _now; });
    }
    DatabaseSessions sessions() {
        return DatabaseSessions(*_store, 60s, 12h, [this] { return _now; });
    }
    static void fail(SignInThrottle &throttle, int times, const QString &name,
                     const QString &address) {
        for (int i = 0; i < times; ++i)
            throttle.count(Attempt::SignIn, name, address);
    }

private Q_SLOTS:
    void init() {
        QString error;
        auto database = Database::open({}, &error);
        QVERIFY2(database, qPrintable(error));
        _store = std::make_unique<Store>(std::move(database));
    }
    void cleanup() { _store.reset(); }

    // A user's failures at one address make only that pair wait: the same user
    // at another till and other users at this one go on.
    void failuresWaitPerUserAndAddress() {
        SignInThrottle limits = throttle();
        fail(limits, SignInThrottle::freePerName, "cajero", "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.5"), 0s);
        fail(limits, 1, "Cajero ", "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.5"), 1s);
        fail(limits, 1, "cajero", "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.5"), 2s);
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.6"), 0s);
        QCOMPARE(limits.wait(Attempt::SignIn, "admin", "10.0.0.5"), 0s);
        _now += 2s;
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.5"), 0s);
    }

    // A flood from one address waits whatever names it tries; another
    // address, where the administrator signs in, does not.
    void aFloodWaitsAtItsOwnAddress() {
        SignInThrottle limits = throttle();
        for (int i = 0; i <= SignInThrottle::freePerAddress; ++i)
            fail(limits, 1, QStringLiteral("user%1").arg(i), "10.0.0.5");
        QVERIFY(limits.wait(Attempt::SignIn, "admin", "10.0.0.5") > 0s);
        QCOMPARE(limits.wait(Attempt::SignIn, "admin", "10.0.0.6"), 0s);
    }

    // A right password clears that user's count at that address, never the
    // address's count of guesses at others.
    void aSignInClearsOnlyItsOwnCount() {
        SignInThrottle limits = throttle();
        for (int i = 0; i < SignInThrottle::freePerAddress; ++i)
            fail(limits, 1, QStringLiteral("user%1").arg(i), "10.0.0.5");
        fail(limits, SignInThrottle::freePerName, "mesero", "10.0.0.6");
        fail(limits, 1, "mesero", "10.0.0.6");
        limits.signedIn("cajero", "10.0.0.5");
        limits.signedIn("cajero", "10.0.0.6");
        fail(limits, 1, "admin", "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::SignIn, "anyone", "10.0.0.5"), 1s);
        QCOMPARE(limits.wait(Attempt::SignIn, "mesero", "10.0.0.6"), 1s);
        limits.signedIn("mesero", "10.0.0.6");
        QCOMPARE(limits.wait(Attempt::SignIn, "mesero", "10.0.0.6"), 0s);
    }

    void waitsGrowToAQuarterOfAnHourAndAreForgotten() {
        SignInThrottle limits = throttle();
        fail(limits, SignInThrottle::freePerName + 30, "cajero", "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.5"), 15min);
        _now += 2h;
        fail(limits, 1, "cajero", "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.5"), 0s);
    }

    // Every registration and password mail counts, per address; mails also
    // per addressee, so one mailbox is not flooded from many addresses.
    void registrationsAndMailsAreCounted() {
        SignInThrottle limits = throttle();
        for (int i = 0; i < SignInThrottle::freeRegistrations; ++i)
            limits.count(Attempt::Registration, {}, "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::Registration, {}, "10.0.0.5"), 0s);
        limits.count(Attempt::Registration, {}, "10.0.0.5");
        QCOMPARE(limits.wait(Attempt::Registration, {}, "10.0.0.5"), 1s);
        QCOMPARE(limits.wait(Attempt::Registration, {}, "10.0.0.6"), 0s);
        QCOMPARE(limits.wait(Attempt::SignIn, "cajero", "10.0.0.5"), 0s);

        for (int i = 0; i <= SignInThrottle::freeMailsPerName; ++i)
            limits.count(Attempt::PasswordMail, "ana@example.com",
                         QStringLiteral("10.0.1.%1").arg(i));
        QCOMPARE(limits.wait(Attempt::PasswordMail, "ANA@example.com", "10.0.2.1"), 1s);
        QCOMPARE(limits.wait(Attempt::PasswordMail, "eva@example.com", "10.0.2.1"), 0s);
    }

    void aRefreshTokenServesOnce() {
        DatabaseSessions signIns = sessions();
        const Sessions::Pair first = signIns.open("u1");
        QCOMPARE(signIns.userOf(first.token), std::optional<QString>("u1"));
        const auto second = signIns.renew(first.refreshToken);
        QVERIFY(second);
        QCOMPARE(signIns.userOf(second->token), std::optional<QString>("u1"));
        // The old access token lives on until it expires, as before the refresh.
        QCOMPARE(signIns.userOf(first.token), std::optional<QString>("u1"));
        _now += 61s;
        QCOMPARE(signIns.userOf(second->token), std::nullopt);
    }

    // A refresh token shown again was copied: the sign-in it belongs to ends
    // for both holders, while the user's other sign-ins go on.
    void aReplayedRefreshTokenEndsItsSignIn() {
        DatabaseSessions signIns = sessions();
        const Sessions::Pair stolen = signIns.open("u1");
        const Sessions::Pair elsewhere = signIns.open("u1");
        const auto renewed = signIns.renew(stolen.refreshToken);
        QVERIFY(renewed);
        QCOMPARE(signIns.renew(stolen.refreshToken), std::nullopt);
        QCOMPARE(signIns.userOf(renewed->token), std::nullopt);
        QCOMPARE(signIns.renew(renewed->refreshToken), std::nullopt);
        QCOMPARE(signIns.userOf(elsewhere.token), std::optional<QString>("u1"));
        QVERIFY(signIns.renew(elsewhere.refreshToken));
    }

    void endingAUserEndsAllItsSignIns() {
        DatabaseSessions signIns = sessions();
        const Sessions::Pair one = signIns.open("u1");
        const Sessions::Pair two = signIns.open("u1");
        const Sessions::Pair other = signIns.open("u2");
        QCOMPARE(signIns.userOfRefresh(two.refreshToken), std::optional<QString>("u1"));
        signIns.endUser("u1");
        for (const Sessions::Pair &pair : {one, two}) {
            QCOMPARE(signIns.userOf(pair.token), std::nullopt);
            QCOMPARE(signIns.renew(pair.refreshToken), std::nullopt);
        }
        QCOMPARE(signIns.userOf(other.token), std::optional<QString>("u2"));
    }

    // The server's own PBKDF2 gives Qt's keys: short and long passwords and
    // salts, several rounds and several blocks of key.
    void passwordKeysAreQtsKeys_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("length");
        QTest::newRow("one round") << "passwd"_ba
                                   << "salt"_ba << 1 << 32;
        QTest::newRow("two blocks of key") << "passwd"_ba
                                           << "salt"_ba << 1 << 64;
        QTest::newRow("many rounds") << "Admin-2026"_ba << QByteArray(16, 's') << 4096 << 32;
        QTest::newRow("a password past a block") << QByteArray(100, 'p') << "sal"_ba << 3 << 32;
        QTest::newRow("an empty password") << QByteArray() << QByteArray(70, 'x') << 2 << 20;
        QTest::newRow("accents") << "Contraseña-ñ"_ba
                                 << "sal"_ba << 10 << 32;
    }
    void passwordKeysAreQtsKeys() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, length);
        QCOMPARE(PasswordHash::derive(password, salt, iterations, length).toHex(),
                 QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt,
                                                    iterations, length)
                     .toHex());
    }

    void aPasswordMatchesOnlyItsHash() {
        const QJsonObject stored = PasswordHash::make("Admin-2026");
        QCOMPARE(stored["iterations"].toInt(), PasswordHash::iterations);
        QVERIFY(PasswordHash::isCurrent(stored));
        QVERIFY(PasswordHash::matches(stored, "Admin-2026"));
        QVERIFY(!PasswordHash::matches(stored, "admin-2026"));
        QJsonObject old = stored;
        old["iterations"] = 20000;
        QVERIFY(!PasswordHash::isCurrent(old));
        QVERIFY(!PasswordHash::matches(old, "Admin-2026"));
    }

    // A wrong password, an unknown user, an older cheaper hash and a broken
    // one all cost today's hash: the time of a refusal tells no account apart.
    void everyRefusalCostsTodaysHash_data() {
        QTest::addColumn<QJsonObject>("stored");
        QJsonObject older = PasswordHash::make("Admin-2026");
        older["iterations"] = 20000;
        older["hash"] = QString::fromLatin1(
            PasswordHash::derive("Admin-2026",
                                 QByteArray::fromBase64(older["salt"].toString().toLatin1()), 20000,
                                 32)
                .toBase64());
        QTest::newRow("today's hash") << PasswordHash::make("Admin-2026");
        QTest::newRow("an older, cheaper hash") << older;
        QTest::newRow("no hash of ours") << QJsonObject{{"iterations", 1}};
        QTest::newRow("a count past any of ours")
            << QJsonObject{{"salt", "c2FsdA=="}, {"hash", "aGFzaA=="}, {"iterations", 1 << 30}};
    }
    void everyRefusalCostsTodaysHash() {
        QFETCH(QJsonObject, stored);
        const qint64 before = PasswordHash::roundsWorked();
        QVERIFY(!PasswordHash::matches(stored, "wrong-password"));
        QCOMPARE(PasswordHash::roundsWorked() - before, qint64(PasswordHash::iterations));
    }

    // The user name and the e-mail address of one account count as one.
    void anAccountCountsOnceWhateverNamesIt() {
        ServerHere server;
        QVERIFY(server.start());
        for (int i = 0; i <= SignInThrottle::freePerName; ++i) {
            const auto reply = server.signIn(i % 2 ? "mesero" : "MESERO@cafeteria-el-ejido.example",
                                             "not-the-password");
            QTRY_VERIFY(reply->isFinished());
            QCOMPARE(statusOf(*reply), 401);
        }
        const auto waiting = server.signIn("mesero", "Mesero-2026");
        QTRY_VERIFY(waiting->isFinished());
        QCOMPARE(statusOf(*waiting), 429);
    }

    // Behind a proxy the server was not told of, every till has the proxy's
    // address: a crowd of wrong sign-ins under any names locks out no one
    // else, and one till's mistakes leave the others' sign-ins free.
    void anUnknownProxysTillsAreNotLockedOutTogether() {
        SignInThrottle limits = throttle();
        for (int i = 0; i < 3 * SignInThrottle::freePerAddress; ++i)
            limits.count(Attempt::SignIn, QStringLiteral("guess%1").arg(i), "10.0.0.10",
                         QStringLiteral("192.0.2.%1").arg(i % 200));
        QCOMPARE(limits.wait(Attempt::SignIn, "account admin", "10.0.0.10", "192.0.2.250"), 0s);
        fail(limits, SignInThrottle::freePerName + 1, "account cajero", "10.0.0.10");
        for (int i = 0; i <= SignInThrottle::freePerName; ++i)
            limits.count(Attempt::SignIn, "account mesero", "10.0.0.10", "192.0.2.1");
        QVERIFY(limits.wait(Attempt::SignIn, "account mesero", "10.0.0.10", "192.0.2.1") > 0s);
        QCOMPARE(limits.wait(Attempt::SignIn, "account mesero", "10.0.0.10", "192.0.2.2"), 0s);
        // Made-up addresses do not multiply the guesses at one account.
        for (int i = 0; i <= SignInThrottle::freePerAccount; ++i)
            limits.count(Attempt::SignIn, "account admin", "10.0.0.10",
                         QStringLiteral("198.51.100.%1").arg(i));
        QVERIFY(limits.wait(Attempt::SignIn, "account admin", "10.0.0.10", "203.0.113.9") > 0s);
        // Nor over many accounts: past a crowd's allowance the proxy waits.
        QCOMPARE(limits.wait(Attempt::SignIn, "account nobody", "10.0.0.10", "203.0.113.8"), 0s);
        for (int i = 0; i < SignInThrottle::freePerProxy; ++i)
            limits.count(Attempt::SignIn, QStringLiteral("account %1").arg(i), "10.0.0.10",
                         QStringLiteral("198.51.100.%1").arg(i % 200));
        QVERIFY(limits.wait(Attempt::SignIn, "account nobody", "10.0.0.10", "203.0.113.8") > 0s);
    }

    // Sign-ins hash outside any transaction and off the writer: while every
    // hashing thread is held, a write is made and answered.
    void aWriteGoesOnWhileSignInsHash() {
        ServerHere server;
        QVERIFY(server.start());
        // A sign-in that wrote: the route's next requests go to the writer first.
        const QString token = server.tokenOf("admin", "Admin-2026");
        QVERIFY(!token.isEmpty());

        server.hold(SlowWork::Hashing);
        std::vector<std::unique_ptr<QNetworkReply>> signIns;
        for (int i = 0; i < 4; ++i)
            signIns.push_back(server.signIn(i % 2 ? "cajero" : "nobody", "not-the-password"));
        QTRY_VERIFY_WITH_TIMEOUT(server.waiting() >= 2, 30000);
        const auto order = server.post("/orders/create", smallOrder(), token);
        QTRY_VERIFY_WITH_TIMEOUT(order->isFinished(), 30000);
        QCOMPARE(statusOf(*order), 200);
        QVERIFY(std::none_of(signIns.cbegin(), signIns.cend(),
                             [](const auto &reply) { return reply->isFinished(); }));
        server.letGo();
        for (const auto &reply : signIns) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
            QCOMPARE(statusOf(*reply), 401);
        }
    }

    // Hashes wait in a fair order: while one address, or many addresses at one
    // account, flood with wrong passwords, a sign-in from a quiet address is
    // hashed at once on the thread kept for quiet ones, however many of the
    // flood's wait before it and while the flood's hash is at work; a second
    // quiet one is the next hashed.
    void aQuietSignInIsHashedBeforeAFlood_data() {
        QTest::addColumn<bool>("oneAddress");
        QTest::newRow("from one address") << true;
        QTest::newRow("at one account from many addresses") << false;
    }
    void aQuietSignInIsHashedBeforeAFlood() {
        QFETCH(bool, oneAddress);
        ServerHere server;
        QVERIFY(server.start({.slowThreads = 1, .trustLocalProxy = true}));
        server.hold(SlowWork::Hashing);
        std::vector<std::unique_ptr<QNetworkReply>> flood;
        const auto guess = [&](int i) {
            flood.push_back(server.signIn(
                oneAddress ? QStringLiteral("user%1").arg(i) : "cajero", "not-the-password",
                oneAddress ? "10.0.0.1" : "10.0.1." + QByteArray::number(i)));
        };
        guess(0);
        QTRY_COMPARE_WITH_TIMEOUT(server.waiting(), 1, 30000);
        for (int i = 1; i <= 3; ++i)
            guess(i);
        QTRY_COMPARE_WITH_TIMEOUT(server.api().slowWorkWaiting(SlowWork::Hashing), 3, 30000);
        const auto quiet = server.signIn("mesero", "Mesero-2026", "10.0.0.2");
        QTRY_COMPARE_WITH_TIMEOUT(server.started().size(), 2, 30000);
        QVERIFY2(server.started().at(1).contains("address 10.0.0.2"),
                 qPrintable(server.started().at(1).join(", ")));
        QTRY_COMPARE_WITH_TIMEOUT(server.waiting(), 2, 30000);

        // Both threads held: the next quiet one waits, and goes before the flood.
        const auto second = server.signIn("admin", "Admin-2026", "10.0.0.3");
        QTRY_COMPARE_WITH_TIMEOUT(server.api().slowWorkWaiting(SlowWork::Hashing), 4, 30000);
        server.letOneGo();
        QTRY_COMPARE_WITH_TIMEOUT(server.started().size(), 3, 30000);
        QVERIFY2(server.started().at(2).contains("address 10.0.0.3"),
                 qPrintable(server.started().at(2).join(", ")));
        server.letGo();
        for (const auto *reply : {quiet.get(), second.get()}) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
            QCOMPARE(statusOf(*reply), 200);
        }
        for (const auto &reply : flood) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
            QCOMPARE(statusOf(*reply), 401);
        }
    }

    // An address keeps only a few sign-ins waiting for a hash: the next is
    // refused at once, and its turn comes again once they are done.
    void anAddressKeepsAFewHashesWaiting() {
        ServerHere server;
        QVERIFY(server.start({.slowThreads = 1, .trustLocalProxy = true}));
        server.hold(SlowWork::Hashing);
        std::vector<std::unique_ptr<QNetworkReply>> waiting;
        waiting.push_back(server.signIn("user0", "not-the-password", "10.0.0.1"));
        QTRY_COMPARE_WITH_TIMEOUT(server.waiting(), 1, 30000);
        for (int i = 1; i <= ApiServer::hashesWaitingPerAddress; ++i)
            waiting.push_back(
                server.signIn(QStringLiteral("user%1").arg(i), "not-the-password", "10.0.0.1"));
        QTRY_COMPARE_WITH_TIMEOUT(server.api().slowWorkWaiting(SlowWork::Hashing),
                                  ApiServer::hashesWaitingPerAddress, 30000);
        const auto refused = server.signIn("cajero", "Cajero-2026", "10.0.0.1");
        QTRY_VERIFY_WITH_TIMEOUT(refused->isFinished(), 30000);
        QCOMPARE(statusOf(*refused), 429);
        // From a quiet address it is hashed at once, on the thread kept for such.
        const auto elsewhere = server.signIn("cajero", "Cajero-2026", "10.0.0.2");
        QTRY_COMPARE_WITH_TIMEOUT(server.waiting(), 2, 30000);
        server.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(elsewhere->isFinished(), 30000);
        QCOMPARE(statusOf(*elsewhere), 200);
        for (const auto &reply : waiting) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
            QCOMPARE(statusOf(*reply), 401);
        }
        const auto again = server.signIn("cajero", "Cajero-2026", "10.0.0.1");
        QTRY_VERIFY_WITH_TIMEOUT(again->isFinished(), 30000);
        QCOMPARE(statusOf(*again), 200);
    }

    // A clean stop answers the slow work it finds at hand and refuses what
    // has not started: a print held when the stop begins is answered 503,
    // and the stop ends.
    void aStopAnswersThePrintsAtHand() {
        ServerHere server;
        QVERIFY(server.start());
        const QString token = server.tokenOf("admin", "Admin-2026");
        QVERIFY(!token.isEmpty());
        server.hold(SlowWork::Printing);
        std::vector<std::unique_ptr<QNetworkReply>> prints;
        for (int i = 0; i < 3; ++i)
            prints.push_back(
                server.post("/PrintTemplates/Template", {{"type", "OR"}, {"orderId", 1}}, token));
        QTRY_VERIFY_WITH_TIMEOUT(server.waiting() >= 2, 30000);
        bool stopped = false;
        server.api().stop(1h, [&stopped] { stopped = true; });
        server.letGo();
        for (const auto &reply : prints) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
            QCOMPARE(statusOf(*reply), 503);
            QVERIFY(QString::fromUtf8(reply->readAll()).contains("stopping"));
        }
        QTRY_VERIFY(stopped);
    }

    // A stop does not wait for a long import: one that runs while the server
    // stops keeps nothing and is answered 503, to be sent again.
    void aStopEndsAnImportAtHand() {
        ServerHere server;
        QVERIFY(server.start());
        const QString token = server.tokenOf("admin", "Admin-2026");
        QVERIFY(!token.isEmpty());
        QJsonArray rows;
        for (int i = 0; i < 1000; ++i)
            rows.append(QJsonObject{{"key", QString::number(1700000000 + i)},
                                    {"ruc", QString::number(1700000000 + i)},
                                    {"name", QStringLiteral("Importado %1").arg(i)}});
        // The stop closes the door to new connections: the import comes on
        // one opened before it.
        bool stopped = false;
        server.api().stop(1h, [&stopped] { stopped = true; });
        const auto import = server.post("/clients/migrateclients", rows, token);
        QTRY_VERIFY_WITH_TIMEOUT(import->isFinished(), 30000);
        QCOMPARE(statusOf(*import), 503);
        QVERIFY(QString::fromUtf8(import->readAll()).contains("stopping"));
        QTRY_VERIFY(stopped);
        QCOMPARE(server.store()
                     .value("SELECT COUNT(*) FROM clients WHERE body LIKE ?", {"%Importado %"})
                     .toLongLong(),
                 0);
    }

    // An import is checked outside the writer and staged in short writes:
    // a cashier's write is answered between two of them, and what is staged
    // is seen by no one until the import is stored whole.
    void aWriteIsAnsweredWhileAnImportIsStaged() {
        HeldStaging staging(10);
        ServerHere server;
        QVERIFY(server.start());
        const auto letGo = qScopeGuard([&staging] { staging.letGo(); });
        const QString token = server.tokenOf("admin", "Admin-2026");
        QVERIFY(!token.isEmpty());
        const auto import = server.post("/clients/migrateclients", importedClients(100), token);
        QTRY_VERIFY_WITH_TIMEOUT(staging.written() >= 1, 30000);
        const auto order = server.post("/orders/create", smallOrder(), token);
        QTRY_VERIFY_WITH_TIMEOUT(order->isFinished(), 30000);
        QCOMPARE(statusOf(*order), 200);
        QVERIFY(!import->isFinished());
        QCOMPARE(importedCount(server.store()), 0);
        QVERIFY(stagedCount(server.store()) > 0);
        staging.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(import->isFinished(), 30000);
        QCOMPARE(statusOf(*import), 200);
        QCOMPARE(importedCount(server.store()), 100);
        QCOMPARE(
            countOf(server.store(),
                    "SELECT COUNT(*) FROM links l JOIN clients c ON c.seq = l.seq WHERE "
                    "l.tbl = 'clients' AND l.name = 'sellerId' AND c.body LIKE '%Importado %'"),
            100);
        QCOMPARE(stagedCount(server.store()), 0);
    }

    // An import refused by a row late in it, cut by a failure between its
    // writes, or ended by a stop, leaves nothing stored and nothing staged.
    void aFailedImportLeavesNothing_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("status");
        QTest::newRow("a row late in it names no seller") << "row" << 404;
        QTest::newRow("a failure between its writes") << "write" << 500;
        QTest::newRow("a stop between its writes") << "stop" << 503;
    }
    void aFailedImportLeavesNothing() {
        QFETCH(QString, failure);
        QFETCH(int, status);
        std::atomic<int> writes{0};
        StagedImport::setStagingForTests(100, [&writes, failure] {
            if (++writes == 3 && failure == "write")
                throw std::runtime_error("the disk went away");
        });
        const auto reset = qScopeGuard([] { StagedImport::setStagingForTests(250, {}); });
        ServerHere server;
        QVERIFY(server.start());
        const QString token = server.tokenOf("admin", "Admin-2026");
        QVERIFY(!token.isEmpty());
        std::unique_ptr<QNetworkReply> import;
        if (failure == "stop") {
            HeldStaging staging(100);
            const auto letGo = qScopeGuard([&staging] { staging.letGo(); });
            import = server.post("/clients/migrateclients", importedClients(1000), token);
            QTRY_VERIFY_WITH_TIMEOUT(staging.written() >= 1, 30000);
            bool stopped = false;
            server.api().stop(1h, [&stopped] { stopped = true; });
            staging.letGo();
            QTRY_VERIFY_WITH_TIMEOUT(stopped, 30000);
        } else {
            import = server.post("/clients/migrateclients",
                                 importedClients(1000, failure == "row" ? 1 : 0), token);
        }
        QTRY_VERIFY_WITH_TIMEOUT(import->isFinished(), 30000);
        QCOMPARE(statusOf(*import), status);
        const QString text = QString::fromUtf8(import->readAll());
        if (failure == "row")
            QVERIFY2(text.contains("Row 1000:"), qPrintable(text));
        QCOMPARE(importedCount(server.store()), 0);
        QCOMPARE(stagedCount(server.store()), 0);
    }

    // Two imports of the same list at once, both checked before either is
    // stored: the second sees the first stored and replaces its rows rather
    // than storing every code twice.
    void twoImportsOfOneListStoreItOnce() {
        HeldStaging staging(10);
        ServerHere server;
        QVERIFY(server.start());
        const auto letGo = qScopeGuard([&staging] { staging.letGo(); });
        const QString token = server.tokenOf("admin", "Admin-2026");
        QVERIFY(!token.isEmpty());
        const auto first = server.post("/clients/migrateclients", importedClients(50), token);
        const auto second = server.post("/clients/migrateclients", importedClients(50), token);
        // Each has staged its first write: both were checked on the store without the other.
        QTRY_VERIFY_WITH_TIMEOUT(staging.written() >= 2, 30000);
        staging.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(first->isFinished() && second->isFinished(), 30000);
        QCOMPARE(statusOf(*first), 200);
        QCOMPARE(statusOf(*second), 200);
        QCOMPARE(importedCount(server.store()), 50);
        QCOMPARE(stagedCount(server.store()), 0);
    }

    // An import over a list that changes between every two of its writes
    // checks again a few times, then gives up: 503, nothing stored, nothing
    // left staged, and the server goes on answering.
    void anImportOverAListThatKeepsChangingGivesUp() {
        ServerHere server;
        QVERIFY(server.start());
        std::atomic<int> sellersAdded{0};
        StagedImport::setStagingForTests(10, [&server, &sellersAdded] {
            const int n = ++sellersAdded;
            ApiServer::writeBetween([&server, n] {
                server.store().insert("sellers",
                                      QJsonObject{{"name", QStringLiteral("Nuevo %1").arg(n)},
                                                  {"sellerKey", QStringLiteral("N%1").arg(n)}});
            });
        });
        const auto reset = qScopeGuard([] { StagedImport::setStagingForTests(250, {}); });
        const QString token = server.tokenOf("admin", "Admin-2026");
        QVERIFY(!token.isEmpty());
        const auto import = server.post("/clients/migrateclients", importedClients(20), token);
        QTRY_VERIFY_WITH_TIMEOUT(import->isFinished(), 30000);
        QCOMPARE(statusOf(*import), 503);
        const QString text = QString::fromUtf8(import->readAll());
        QVERIFY2(text.contains("kept changing"), qPrintable(text));
        // Two writes a round, a few rounds.
        QVERIFY2(sellersAdded >= 4 && sellersAdded <= 20,
                 qPrintable(QString::number(sellersAdded)));
        QCOMPARE(importedCount(server.store()), 0);
        QCOMPARE(stagedCount(server.store()), 0);
        const auto order = server.post("/orders/create", smallOrder(), token);
        QTRY_VERIFY_WITH_TIMEOUT(order->isFinished(), 30000);
        QCOMPARE(statusOf(*order), 200);
    }

    void refreshTokensExpire() {
        DatabaseSessions signIns = sessions();
        const Sessions::Pair pair = signIns.open("u1");
        _now += 12h;
        QCOMPARE(signIns.renew(pair.refreshToken), std::nullopt);
    }
};

QTEST_MAIN(TestDemoServerSignIns)
#include "tst_demo_server_sign_ins.moc"
