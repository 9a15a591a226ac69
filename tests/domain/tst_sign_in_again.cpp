/*
 * Checks how SignInAgain obtains a new token pair by asking for the password while several calls
 * wait for it. A caller gets a task from renewed(), and the tests then answer with tryPassword,
 * give up, or let the time run out. The fake server's login route decides whether the password is
 * accepted, and the tasks are watched for when they finish and with what.
 */
#include "fake_server.h"
#include "server_session.h"

#include "contract/account/token_model.h"
#include "domain/account/sign_in_again.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "server/account/auth_repository.h"
#include "server/vault/database_service.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString loginPath = ServerSession::api("/authentication/login");

// The login of the demo's cashier: "clave" is the password, anything else is refused.
FakeAnswer loginAnswer(const FakeRequest &request) {
    // Looks for the password in the raw body, so it relies on compact JSON with no space after the
    // colon.
    if (request.body.contains(R"("password":"clave")"))
        return FakeAnswer::json(200,
                                pairBody(QStringLiteral("access-2"), QStringLiteral("refresh-2")));
    return FakeAnswer::text(401, "The user name or the password is not correct.");
}
} // namespace

// The password asked again after the server forgot the sign-in: one question
// for every call waiting, a refused password said while the question stays,
// and an end to it (the password, giving up, or no answer in time).
class TstSignInAgain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        // Each test starts from a completed sign-in with the first pair. The login route is
        // replaced only afterwards, so loginAnswer handles just the passwords asked for again.
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _server.on("POST", loginPath, &loginAnswer);
    }
    void cleanup() {
        // Set after every test because one row below changes the scale for the whole process.
        // Doing it here also covers a test that stopped at a failed check.
        Clock::setTimeScale(1.0 / 50);
        _session.reset();
    }

    void oneQuestionForEveryWaiter() {
        int asked = 0;
        SignInAgain again(
            *locator.get<DatabaseService>(), [&asked](SignInAgain &) { ++asked; },
            std::make_shared<AuthRepository>());
        QVERIFY(!again.userName().isEmpty());
        QCoro::Task<std::optional<TokenModel>> first = again.renewed();
        // Both tasks are started before any password is tried. The second joins the open question,
        // so the callback has run once.
        QCoro::Task<std::optional<TokenModel>> second = again.renewed();
        QCOMPARE(asked, 1);

        QSignalSpy refused(&again, &SignInAgain::refused);
        again.tryPassword(QStringLiteral("not-it"));
        QVERIFY(again.isTrying());
        QVERIFY(refused.wait(5000));
        QCOMPARE(refused.first().first().toString(),
                 QStringLiteral("The user name or the password is not correct."));
        QVERIFY(again.isAsking());
        // A refusal finishes neither task. Both keep waiting for the next password, and the single
        // login request shows that waiters do not each send their own.
        QVERIFY(!first.isReady() && !second.isReady());
        const QList<FakeRequest> logins = _server.requestsTo("POST", loginPath);
        QCOMPARE(logins.size(), 1);
        QVERIFY(logins.first().body.contains(
            QStringLiteral(R"("username":"%1")").arg(again.userName()).toUtf8()));

        again.tryPassword(QStringLiteral("clave"));
        QTRY_VERIFY_WITH_TIMEOUT(first.isReady() && second.isReady(), 5000);
        // Both waiters must receive the pair from the one accepted login, not just the one that
        // asked first.
        for (QCoro::Task<std::optional<TokenModel>> *waiter : {&first, &second}) {
            const std::optional<TokenModel> pair = QCoro::waitFor(*waiter);
            QVERIFY(pair && *pair == (TokenModel{"access-2", "refresh-2"}));
        }
        QVERIFY(!again.isAsking());
    }

    void endsWithoutAPair_data() {
        QTest::addColumn<bool>("answered");
        QTest::newRow("given up") << true;
        // With a time scale of 1/60000, ten minutes (600,000 ms) shrink to 10 ms, well within the
        // five seconds the test waits.
        QTest::newRow("no answer in time") << false;
    }
    void endsWithoutAPair() {
        QFETCH(bool, answered);
        // Ten minutes pass in a few milliseconds.
        if (!answered)
            Clock::setTimeScale(1.0 / 60000);
        SignInAgain again(
            *locator.get<DatabaseService>(), [](SignInAgain &) {},
            std::make_shared<AuthRepository>());
        // Attached before the question starts, so an end that comes very quickly is still counted.
        QSignalSpy ended(&again, &SignInAgain::ended);
        QCoro::Task<std::optional<TokenModel>> asking = again.renewed();
        if (answered)
            again.giveUp();
        QTRY_VERIFY_WITH_TIMEOUT(asking.isReady(), 5000);
        // The task finishes normally with an empty optional, so a caller learns of the missing
        // pair from the value.
        QVERIFY(!QCoro::waitFor(asking));
        QCOMPARE(ended.size(), 1);
        QVERIFY(!again.isAsking());
        QVERIFY(_server.requestsTo("POST", loginPath).isEmpty());
    }

private:
    // Declared before the session, which was built on it and is therefore destroyed first.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
};

QTEST_GUILESS_MAIN(TstSignInAgain)
#include "tst_sign_in_again.moc"
