// The server's own files, named from its folder as the server names them.
#include "http/database_sessions.h"
#include "http/database_throttle_counts.h"
#include "http/password_hash.h"
#include "http/sign_in_throttle.h"
#include "store/database.h"
#include "store/store.h"

#include <QPasswordDigestor>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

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

    void refreshTokensExpire() {
        DatabaseSessions signIns = sessions();
        const Sessions::Pair pair = signIns.open("u1");
        _now += 12h;
        QCOMPARE(signIns.renew(pair.refreshToken), std::nullopt);
    }
};

QTEST_MAIN(TestDemoServerSignIns)
#include "tst_demo_server_sign_ins.moc"
