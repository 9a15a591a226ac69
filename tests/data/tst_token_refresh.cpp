/*
 * Drives RequestPipeline against a local FakeServer to pin down what a 401 leads to: a shared
 * refresh and one replay, a password prompt, or a sign-out. Before each test a session is signed
 * in with access-1 and refresh-1; the test then scripts the server's answers by verb and path and
 * lets calls run. The outcome is checked from three sides: the value or failure text the caller
 * gets, the requests the server recorded, and the pair left in the session. The server has to
 * listen before a session is built on it, and answers are scripted before the calls that need
 * them.
 */
#include "awaited.h"
#include "fake_server.h"
#include "server_session.h"
#include "test_settings.h"

#include "contract/account/token_model.h"
#include "server/account/auth_repository.h"
#include "server/network/refresh_gate.h"
#include "server/network/request_pipeline.h"
#include "server/vault/database_service.h"

#include <QTcpServer>
#include <QTest>

// Tokens and bodies that hold them are checked with QVERIFY, so that a failing
// check prints no token.
namespace {
const QString refreshPath = ServerSession::api("/authentication/refreshToken");
const QString logoutPath = ServerSession::api("/authentication/logout");

// A resource that accepts only `token`; every other token gets 401.
FakeServer::Handler acceptsOnly(const QByteArray &token, FakeAnswer answer) {
    // Both values are captured by copy because the handler runs long after acceptsOnly() has
    // returned. With "access-2", a call sent with "Bearer access-1" gets 401 and its replay with
    // "Bearer access-2" gets the answer.
    return [token, answer](const FakeRequest &request) {
        if (request.header("authorization") == "Bearer " + token)
            return answer;
        return FakeAnswer::json(401, "");
    };
}

Operation createThing(const QString &url) {
    return {.verb = HttpVerb::Post,
            .url = url,
            .body = QByteArray(R"({"name":"x"})"),
            .errorKey = "create_thing_error"};
}

QString failureOf(const Operation &operation) {
    return Awaited::failureOf(RequestPipeline::run<int>(operation));
}

// Runs `operation`, noting its result or its failure's text.
QCoro::Task<> noteOutcome(Operation operation, QList<int> *results, QList<QString> *failures) {
    // The operation is a by-value parameter and so lives in the coroutine's frame, but the lists
    // are only pointed to. A test must therefore wait for its calls before the lists go out of
    // scope. Each success or RepositoryError adds one entry to one list, so the sum of both sizes
    // counts the finished calls.
    try {
        results->append(co_await RequestPipeline::run<int>(operation));
    } catch (const RepositoryError &error) {
        failures->append(error.text());
    }
}

QList<QByteArray> bodies(const QList<FakeRequest> &requests) {
    // Request order is kept, so comparing with a literal list checks the order of the bodies as
    // well as their number.
    QList<QByteArray> result;
    for (const FakeRequest &request : requests)
        result.append(request.body);
    return result;
}
} // namespace

class TestTokenRefresh : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, while init() and cleanup() run around every test function and every
    // data row. The server and its address are thus shared by all tests.
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        // Without this, requests recorded by an earlier test or data row would be counted by the
        // size checks of the next one.
        _server.clearRequests();
        _session = std::make_unique<ServerSession>(_server);
        // A failed check here makes Qt Test skip the test function, so no test runs without the
        // pair access-1 and refresh-1.
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        // Signing out gets a plain 200 in every test, so the tests can concentrate on how many
        // logout requests arrived and what they carried.
        _server.on("POST", logoutPath, FakeAnswer::json(200, ""));
    }
    void cleanup() {
        // The prompts installed by tests hold references to local counters. cleanup() also runs
        // after a failed check, so no prompt outlives the variables it refers to or reaches the
        // next test.
        RefreshGate::usePasswordPrompt(nullptr);
        _session.reset();
        // Undoes the 500 ms set by callsWaitingOnAHungRefreshFailWithTheirKeys, which would
        // otherwise carry over, since _settings lives as long as the test object.
        _settings.setTransferTimeout(30000);
    }

    void a401IsRefreshedAndReplayedOnce() {
        // The first attempt carries access-1 and gets 401, the refresh hands out access-2, and the
        // replay with it gets "123", which the pipeline decodes to the int 123.
        _server.on("POST", "/things/create", acceptsOnly("access-2", FakeAnswer::json(200, "123")));
        _server.on("POST", refreshPath, FakeAnswer::json(200, pairBody("access-2", "refresh-2")));

        QCOMPARE(awaitTask(RequestPipeline::run<int>(createThing(_server.url("/things/create")))),
                 123);

        // Index 0 is the rejected attempt and index 1 the replay. The replay must differ in its
        // token only: losing the body or the JSON headers would change what the server is asked to
        // do.
        const auto creations = _server.requestsTo("POST", "/things/create");
        QCOMPARE(creations.size(), 2);
        QVERIFY(creations.at(0).header("authorization") == "Bearer access-1");
        QVERIFY(creations.at(1).header("authorization") == "Bearer access-2");
        QCOMPARE(creations.at(1).body, creations.at(0).body);
        QCOMPARE(creations.at(1).header("content-type"), QByteArray("application/json"));
        QCOMPARE(creations.at(1).header("accept"), QByteArray("application/json"));

        const auto refreshes = _server.requestsTo("POST", refreshPath);
        QCOMPARE(refreshes.size(), 1);
        // The refresh sends the whole old pair in its body and no Authorization header, so the
        // expired access token is not presented as a credential.
        QVERIFY(refreshes.first().body == pairBody("access-1", "refresh-1"));
        QVERIFY(!refreshes.first().hasHeader("authorization"));
        QVERIFY(_session->storedPair() == (TokenModel{"access-2", "refresh-2"}));
        QVERIFY(_session->isAuthenticated());
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
    }

    void theReplayKeepsTheQueryString() {
        _server.on("GET", "/orders", acceptsOnly("access-2", FakeAnswer::json(200, "[]")));
        _server.on("POST", refreshPath, FakeAnswer::json(200, pairBody("access-2", "refresh-2")));
        // The returned text is dropped on purpose: only the recorded requests matter here. A
        // replay that lost its query would still be listed under /orders, so the query itself has
        // to be compared.
        Awaited::failureOf(RequestPipeline::run<void>(
            {.url = _server.url("/orders?page=3&orderBy=date"), .errorKey = "k"}));
        const auto lists = _server.requestsTo("GET", "/orders");
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists.at(1).query, QStringLiteral("page=3&orderBy=date"));
    }

    void theReplaysStatusIsMappedAsUsual_data() {
        QTest::addColumn<int>("replayStatus");
        QTest::addColumn<QString>("text");
        QTest::newRow("500") << 500 << "create_thing_error";
        QTest::newRow("404") << 404 << "not_found_error";
        QTest::newRow("422") << 422 << "validation_error";
        // The body is empty in every row, so this 201 offers run<int> no number, and the call's
        // own key is expected although the status is a success.
        QTest::newRow("201") << 201 << "create_thing_error";
        // Here both attempts get 401, the second one with the fresh token. The counts in the test,
        // one refresh and two creations, show that the replay's 401 does not start another round.
        QTest::newRow("401 again: no second refresh") << 401 << "create_thing_error";
    }
    void theReplaysStatusIsMappedAsUsual() {
        QFETCH(int, replayStatus);
        QFETCH(QString, text);
        _server.on("POST", "/things/create",
                   acceptsOnly("access-2", FakeAnswer::json(replayStatus, "")));
        _server.on("POST", refreshPath, FakeAnswer::json(200, pairBody("access-2", "refresh-2")));

        QCOMPARE(failureOf(createThing(_server.url("/things/create"))), text);

        QCOMPARE(_server.requestsTo("POST", refreshPath).size(), 1);
        QCOMPARE(_server.requestsTo("POST", "/things/create").size(), 2);
        // A replay that fails does not undo the refresh: the new pair stays stored and the user
        // stays signed in, even when the replay itself got 401.
        QVERIFY(_session->storedPair() == (TokenModel{"access-2", "refresh-2"}));
        QVERIFY(_session->isAuthenticated());
    }

    void aReplayWithoutResponseGivesTheOwnKey() {
        // The resource lives on its own server, which stops listening once it
        // has answered 401: the replay finds nobody.
        FakeServer resource;
        QVERIFY(resource.start());
        // Closing a QTcpServer stops new connections but leaves accepted ones open, so the 401 can
        // still be delivered while the replay has nothing to connect to.
        resource.on("POST", "/things/create", [&resource](const FakeRequest &) {
            for (QTcpServer *listener : resource.servers())
                listener->close();
            return FakeAnswer::json(401, "");
        });
        // The refresh goes to the session's server, not to the one that owns the resource, so it
        // succeeds although the resource's server is gone.
        _server.on("POST", refreshPath, FakeAnswer::json(200, pairBody("access-2", "refresh-2")));

        QCOMPARE(failureOf(createThing(resource.url("/things/create"))),
                 QStringLiteral("create_thing_error"));
        // Only the first attempt arrived. The new pair is stored all the same, since the refresh
        // had finished before the replay failed.
        QCOMPARE(resource.requests().size(), 1);
        QVERIFY(_session->storedPair() == (TokenModel{"access-2", "refresh-2"}));
    }

    void aFailedRefreshSignsOutTwice_data() {
        QTest::addColumn<int>("refreshStatus");
        QTest::newRow("401") << 401;
        QTest::newRow("500") << 500;
    }
    void aFailedRefreshSignsOutTwice() {
        QFETCH(int, refreshStatus);
        // Stored only so that its absence can be checked after the sign-out, which has to drop
        // this value but keep the custom API address.
        DatabaseService().setKitchenFamily(QStringLiteral("Bebidas"));
        _server.on("POST", "/things/create", FakeAnswer::json(401, ""));
        _server.on("POST", refreshPath, FakeAnswer::json(refreshStatus, R"({"error":"expired"})"));

        QCOMPARE(failureOf(createThing(_server.url("/things/create"))),
                 QStringLiteral("create_thing_error"));

        // One request means no replay: without a new pair there is nothing better to send.
        QCOMPARE(_server.requestsTo("POST", "/things/create").size(), 1);
        // The order counts: the first logout still names refresh-1, the second carries an empty
        // token.
        QVERIFY(bodies(_server.requestsTo("POST", logoutPath)) ==
                (QList<QByteArray>{R"({"refreshToken":"refresh-1"})", R"({"refreshToken":""})"}));
        // isNotEmpty() is true only when both tokens are present, so this check passes as soon as
        // either of them is gone.
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(!DatabaseService().getKitchenFamily());
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
        // The signed-in state may change after the call has failed, so the check is retried while
        // the event loop runs.
        QTRY_VERIFY(!_session->isAuthenticated());
    }

    void aRefreshWithoutAUsablePairSignsOutOnce_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // In all these rows the refresh is answered with a success status, but no complete pair
        // comes out of it. The last two bodies have both keys with one text empty, which counts as
        // no pair.
        QTest::newRow("200, not a pair") << 200 << QByteArray(R"({"token":"access-2"})");
        QTest::newRow("200, a JSON text") << 200 << QByteArray(R"("access-2")");
        QTest::newRow("204") << 204 << QByteArray();
        QTest::newRow("200, an empty access token") << 200 << pairBody("", "refresh-2");
        QTest::newRow("200, an empty refresh token") << 200 << pairBody("access-2", "");
    }
    void aRefreshWithoutAUsablePairSignsOutOnce() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        _server.on("POST", "/things/create", FakeAnswer::json(401, ""));
        _server.on("POST", refreshPath, FakeAnswer::json(status, body));

        QCOMPARE(failureOf(createThing(_server.url("/things/create"))),
                 QStringLiteral("create_thing_error"));

        // One logout with an empty token, unlike the two that follow a refused refresh; the
        // refresh-1 logout is not sent here.
        QCOMPARE(bodies(_server.requestsTo("POST", logoutPath)),
                 (QList<QByteArray>{R"({"refreshToken":""})"}));
        QVERIFY(!_session->storedPair().isNotEmpty());
        QTRY_VERIFY(!_session->isAuthenticated());
    }

    void otherFailuresAreNotRefreshed() {
        // A 403 rejects the request, not the token, so a new token would not help: the pair is
        // left alone and the call fails with its own key.
        _server.on("GET", "/x", FakeAnswer::json(403, ""));
        QCOMPARE(failureOf({.url = _server.url("/x"), .errorKey = "k"}), QStringLiteral("k"));
        QVERIFY(_server.requestsTo("POST", refreshPath).isEmpty());
        QVERIFY(_session->isAuthenticated());
    }

    void aRefreshWithNoStoredRefreshTokenSendsThePlaceholder() {
        // Null texts leave the session without a refresh token. The repository is then called
        // directly, so the single logout seen below comes from the refresh and not from a pipeline
        // call.
        _session->storePair(QString(), QString());
        _server.on("POST", refreshPath, FakeAnswer::json(401, ""));

        QVERIFY(!QCoro::waitFor(AuthRepository().refreshToken()));

        // With nothing stored, the logout body carries this fixed text instead of an empty one.
        QVERIFY(bodies(_server.requestsTo("POST", logoutPath)) ==
                (QList<QByteArray>{R"({"refreshToken":"zqimjyw-ewhix"})"}));
        QTRY_VERIFY(!_session->isAuthenticated());
    }

    void tenCallsMeetingA401ShareOneRefresh() {
        int refreshes = 0;
        _server.on("GET", "/things", acceptsOnly("access-2", FakeAnswer::json(200, "1")));
        _server.on("POST", refreshPath, [&refreshes](const FakeRequest &) {
            ++refreshes;
            FakeAnswer answer = FakeAnswer::json(200, pairBody("access-2", "refresh-2"));
            // Keeps the refresh open for 200 ms so that the other calls' 401s arrive while it is
            // under way. A 401 that comes after the refresh takes another path, tested in
            // aLate401UsesThePairThatReplacedItsToken.
            answer.delayMs = 200;
            return answer;
        });

        QList<int> results;
        QList<QString> failures;
        const Operation things{.url = _server.url("/things"), .errorKey = "k"};
        // QCoro tasks start at once and go on when the returned task is dropped, so this loop puts
        // ten calls in flight without waiting for any.
        for (int i = 0; i < 10; ++i)
            noteOutcome(things, &results, &failures);
        QTRY_COMPARE_WITH_TIMEOUT(results.size() + failures.size(), 10, 10000);

        QCOMPARE(refreshes, 1);
        QCOMPARE(failures, QList<QString>());
        const auto calls = _server.requestsTo("GET", "/things");
        // Ten attempts with access-1 and ten replays with access-2 make 20; the loop below counts
        // the replays apart, so 20 requests split in another way would fail.
        QCOMPARE(calls.size(), 20);
        int replays = 0;
        for (const FakeRequest &request : calls)
            replays += request.header("authorization") == "Bearer access-2" ? 1 : 0;
        QCOMPARE(replays, 10);
        QVERIFY(_session->storedPair() == (TokenModel{"access-2", "refresh-2"}));
        QVERIFY(_session->isAuthenticated());
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
    }

    // A refresh that never gets an answer times out like any call: the calls
    // waiting for it fail with their own keys instead of waiting for ever.
    void callsWaitingOnAHungRefreshFailWithTheirKeys() {
        // Short enough for the hung refresh to time out well inside the 10000 ms that the test
        // waits.
        _settings.setTransferTimeout(500);
        _server.on("GET", "/things", acceptsOnly("access-2", FakeAnswer::json(200, "1")));
        _server.on("POST", refreshPath, FakeAnswer::never());

        QList<QString> failures;
        const Operation things{.url = _server.url("/things"), .errorKey = "things_error"};
        // The captures live in the lambda object, not in the coroutine's frame, so `call` has to
        // stay a named local until all three calls have ended.
        auto call = [&]() -> QCoro::Task<> {
            try {
                co_await RequestPipeline::run<int>(things);
                // An unexpected success is noted too, so the wait below ends and the comparison
                // shows it instead of running into the timeout.
                failures.append(QStringLiteral("completed"));
            } catch (const RepositoryError &error) {
                failures.append(error.text());
            }
        };
        for (int i = 0; i < 3; ++i)
            call();
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 3, 10000);

        QCOMPARE(failures, QList<QString>(3, QStringLiteral("things_error")));
        QCOMPARE(_server.requestsTo("POST", refreshPath).size(), 1);
        // Three and not six: calls whose refresh failed are not replayed.
        QCOMPARE(_server.requestsTo("GET", "/things").size(), 3);
    }

    // The server refuses to renew the pair (it restarted and forgot the
    // sign-in): with a password prompt, calls meeting the 401 together ask it
    // once; the pair it gives is stored and every call goes on with it, and
    // giving up signs out as a refused refresh does without one.
    void aRefusedRefreshAsksThePasswordOnce_data() {
        QTest::addColumn<bool>("given");
        QTest::newRow("the password given") << true;
        QTest::newRow("given up") << false;
    }
    void aRefusedRefreshAsksThePasswordOnce() {
        QFETCH(bool, given);
        _server.on("GET", "/things", acceptsOnly("access-2", FakeAnswer::json(200, "1")));
        _server.on("POST", refreshPath, FakeAnswer::json(401, R"({"error":"unknown"})"));
        int asked = 0;
        // The prompt stands in for the user: std::nullopt means giving up, a pair means the
        // password was right. It returns access-2 because /things accepts nothing else, so results
        // of 1 prove that the prompted pair was used.
        RefreshGate::usePasswordPrompt([&asked, given]() -> QCoro::Task<std::optional<TokenModel>> {
            ++asked;
            if (!given)
                co_return std::nullopt;
            co_return TokenModel{QStringLiteral("access-2"), QStringLiteral("refresh-2")};
        });

        QList<int> results;
        QList<QString> failures;
        const Operation things{.url = _server.url("/things"), .errorKey = "k"};
        for (int i = 0; i < 3; ++i)
            noteOutcome(things, &results, &failures);
        QTRY_COMPARE_WITH_TIMEOUT(results.size() + failures.size(), 3, 10000);

        QCOMPARE(asked, 1);
        // The refused refresh is not tried again, neither before nor after the prompt.
        QCOMPARE(_server.requestsTo("POST", refreshPath).size(), 1);
        if (given) {
            QCOMPARE(results, QList<int>(3, 1));
            QVERIFY(_session->storedPair() == (TokenModel{"access-2", "refresh-2"}));
            QVERIFY(_session->isAuthenticated());
            QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
        } else {
            QCOMPARE(failures, QList<QString>(3, QStringLiteral("k")));
            QVERIFY(!_session->storedPair().isNotEmpty());
            QTRY_VERIFY(!_session->isAuthenticated());
        }
    }

    // A refresh that reaches no server (it went away after the 401) is not a
    // refusal: nobody is asked or signed out, the calls fail with their keys.
    void aRefreshThatReachesNoServerSignsNobodyOut_data() {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("with a password prompt") << true;
        QTest::newRow("without one") << false;
    }
    void aRefreshThatReachesNoServerSignsNobodyOut() {
        QFETCH(bool, prompt);
        _server.on("GET", "/things", FakeAnswer::json(401, ""));
        // The refresh request gets no HTTP status at all, which is what separates this case from a
        // 401 or 500 that refuses the pair.
        _server.on("POST", refreshPath, FakeAnswer::closeConnection());
        int asked = 0;
        if (prompt)
            RefreshGate::usePasswordPrompt([&asked]() -> QCoro::Task<std::optional<TokenModel>> {
                ++asked;
                co_return std::nullopt;
            });

        QCOMPARE(failureOf({.url = _server.url("/things"), .errorKey = "things_error"}),
                 QStringLiteral("things_error"));
        // Tells something only in the row with a prompt; the checks below it matter in both rows,
        // since the old pair has to survive.
        QCOMPARE(asked, 0);
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
        QVERIFY(_session->storedPair() == (TokenModel{"access-1", "refresh-1"}));
        QVERIFY(_session->isAuthenticated());
    }

    void aLate401UsesThePairThatReplacedItsToken() {
        // Both calls go out with access-1; the slow one is rejected only after
        // the quick one's refresh has stored access-2.
        int refreshes = 0;
        _server.on("GET", "/quick", acceptsOnly("access-2", FakeAnswer::json(200, "1")));
        _server.on("GET", "/slow", [](const FakeRequest &request) {
            if (request.header("authorization") == "Bearer access-2")
                return FakeAnswer::json(200, "2");
            FakeAnswer answer = FakeAnswer::json(401, "");
            // The 400 ms leave the quick call time for its 401, refresh and replay before this 401
            // arrives.
            answer.delayMs = 400;
            return answer;
        });
        _server.on("POST", refreshPath, [&refreshes](const FakeRequest &) {
            ++refreshes;
            return FakeAnswer::json(200, pairBody("access-2", "refresh-2"));
        });

        // The call goes out here, before the quick one, because the task starts when it is
        // created. It therefore carries access-1; sent later, it would already have access-2 and
        // get no 401.
        auto slow = RequestPipeline::run<int>({.url = _server.url("/slow"), .errorKey = "k"});
        QCOMPARE(
            awaitTask(RequestPipeline::run<int>({.url = _server.url("/quick"), .errorKey = "k"})),
            1);
        QCOMPARE(awaitTask(std::move(slow)), 2);
        // The slow call's 401 found a newer pair than the one it was sent with, so it was replayed
        // with access-2 without a second refresh.
        QCOMPARE(refreshes, 1);
        QVERIFY(_session->storedPair() == (TokenModel{"access-2", "refresh-2"}));
    }

    void aPairReplacedDuringTheRefreshIsKept() {
        // A new sign-in stores access-9 while the refresh is under way: the
        // refresh's answer must not overwrite it.
        _server.on("GET", "/things", [](const FakeRequest &request) {
            // Only access-9 is accepted, so the result 9 proves that the replay used the pair of
            // the new sign-in; a replay with access-2 would have got 401.
            if (request.header("authorization") == "Bearer access-9")
                return FakeAnswer::json(200, "9");
            return FakeAnswer::json(401, "");
        });
        _server.on("POST", refreshPath, [this](const FakeRequest &) {
            // Storing from inside the handler fixes the moment: the refresh has reached the
            // server, but its answer has not come back yet.
            _session->storePair(QStringLiteral("access-9"), QStringLiteral("refresh-9"));
            return FakeAnswer::json(200, pairBody("access-2", "refresh-2"));
        });

        QCOMPARE(
            awaitTask(RequestPipeline::run<int>({.url = _server.url("/things"), .errorKey = "k"})),
            9);
        QVERIFY(_session->storedPair() == (TokenModel{"access-9", "refresh-9"}));
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());
        QVERIFY(_session->isAuthenticated());
    }

private:
    // Declared before _session, so it is destroyed after the session that was built on it.
    FakeServer _server;
    TestSettings _settings;
    std::unique_ptr<ServerSession> _session;
};

// Runs the tests under a QCoreApplication, whose event loop the network calls need, without any
// GUI. The .moc include is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTokenRefresh)
#include "tst_token_refresh.moc"
