/*
 * Drives RequestPipeline against a local fake HTTP server and checks what the caller gets back: a
 * decoded value, or one failure text picked from the operation's own key, its status table or the
 * server's words. A test registers answers on the shared server, builds an Operation and waits for
 * it through failureOf or awaitTask. The server lives as long as the test object, while each test
 * row gets a new session that holds the pair access-1 and refresh-1. The later tests look at the
 * headers sent, the sign-out that follows a missing token, and which account the pipeline reads.
 */
#include "awaited.h"
#include "fake_server.h"
#include "server_session.h"

#include "contract/account/token_model.h"
#include "contract/api_operations.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"
#include "server/network/server_settings.h"
#include "server/network/session.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"

#include <QTest>

namespace {
// Runs an operation and gives its failure text, or "" when it succeeded.
template <typename Result> QString failureOf(Operation operation) {
    // The operation is taken by value and moved into the task, so a caller that passes a named
    // Operation keeps its own copy and can run it again.
    return Awaited::failureOf(RequestPipeline::run<Result>(std::move(operation)));
}
} // namespace

class TestRequestPipeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions, so no test meets a server
    // that is not listening.
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        // Qt Test calls init before each data row as well as before each plain test, so request
        // counts such as the 2 in headersPerAccess do not include earlier rows.
        _server.clearRequests();
        _session = std::make_unique<ServerSession>(_server);
        // A call that names no access sends the stored token, and it needs both halves of the
        // pair: with either one missing it ends in a sign-out instead of a request.
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    }
    // Without this reset, the make_unique in the next init would build the new session before the
    // assignment destroyed the old one, and the two would overlap.
    void cleanup() { _session.reset(); }

    void statusesMapToOneText_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        const QByteArray json = "application/json";
        // The body 7 would decode as the int that the test asks for, yet the own key is expected:
        // without a success setting, a 201 counts as a failure.
        QTest::newRow("201: own key, though the server did it")
            << 201 << json << QByteArray("7") << QStringLiteral("create_thing_error");
        QTest::newRow("204: own key") << 204 << json << QByteArray() << "create_thing_error";
        QTest::newRow("400: own key") << 400 << json << QByteArray("{}") << "create_thing_error";
        // The operation lists only 406 and 409. Of the statuses it does not list, 404 and 422 have
        // general texts that win over the own key, while 400 and 500 fall back to the key.
        QTest::newRow("404") << 404 << json << QByteArray() << "not_found_error";
        QTest::newRow("406: its fixed text")
            << 406 << json << QByteArray() << "The thing already exists";
        // A status mapped to serverText() takes its text from the body. Plain text is used as it
        // stands, and the JSON string in the next row loses its quotes, so both rows expect the
        // same words.
        QTest::newRow("409: the server's text")
            << 409 << QByteArray("text/plain") << QByteArray("Thing in use") << "Thing in use";
        QTest::newRow("409: a JSON text, unquoted")
            << 409 << json << QByteArray(R"("Thing in use")") << "Thing in use";
        QTest::newRow("422") << 422 << json << QByteArray(R"({"errors":[]})") << "validation_error";
        QTest::newRow("500: own key") << 500 << json << QByteArray("{}") << "create_thing_error";
    }
    void statusesMapToOneText() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        _server.on("POST", "/things/create", FakeAnswer{status, body, contentType});

        QCOMPARE(
            failureOf<int>({
                .verb = HttpVerb::Post,
                .url = _server.url("/things/create"),
                .body = QByteArray(R"({"name":"x"})"),
                .errorKey = "create_thing_error",
                .statuses = {{406, "The thing already exists"}, {409, FailureText::serverText()}},
            }),
            text);
    }

    void noServerGivesTheOwnKeyOrTheReason() {
        // Nothing listens on this port, so the connection fails and no status arrives. That leaves
        // errorKey and noResponse as the only sources for the text.
        const QString url =
            QStringLiteral("http://127.0.0.1:%1/x").arg(ServerSession::closedPort());
        QCOMPARE(failureOf<void>({.url = url, .errorKey = "get_thing_error"}),
                 QStringLiteral("get_thing_error"));
        // When both are set and no answer came, noResponse wins over errorKey, so the text is
        // no_answer and not x.
        QCOMPARE(failureOf<void>({.url = url, .errorKey = "x", .noResponse = "no_answer"}),
                 QStringLiteral("no_answer"));
        const QString reason = failureOf<void>(
            {.url = url, .errorKey = "x", .noResponse = FailureText::failureText()});
        // The wording of the reason comes from the network layer, so the test only asks that there
        // is one and that it is not the key.
        QVERIFY(!reason.isEmpty() && reason != QStringLiteral("x"));
    }

    void resultsDecodeByTheirType() {
        _server.on("GET", "/id", FakeAnswer::json(200, "123"));
        _server.on("GET", "/pair", FakeAnswer::json(200, pairBody("a", "b")));
        _server.on("GET", "/pairs", FakeAnswer::json(200, "[]"));
        // The same text is served twice, quoted as JSON and bare as plain text. Both must decode
        // to JVBERi0x.
        _server.on("GET", "/json-text", FakeAnswer::json(200, R"("JVBERi0x")"));
        _server.on("GET", "/plain-text", FakeAnswer::text(200, "JVBERi0x"));
        // An empty plain-text body is a valid empty QString. An empty body sent as JSON is a
        // failure instead, as the last row of the next table shows.
        _server.on("GET", "/empty-text", FakeAnswer::text(200, ""));
        // The verb is left out, and the answers registered above under GET are still found, so GET
        // is the default.
        const auto run = [this](const char *path) {
            return Operation{.url = _server.url(QString::fromUtf8(path)), .errorKey = "k"};
        };

        QCOMPARE(awaitTask(RequestPipeline::run<int>(run("/id"))), 123);
        QVERIFY(awaitTask(RequestPipeline::run<TokenModel>(run("/pair"))) ==
                (TokenModel{"a", "b"}));
        QVERIFY(awaitTask(RequestPipeline::run<QList<TokenModel>>(run("/pairs"))).isEmpty());
        QCOMPARE(awaitTask(RequestPipeline::run<QString>(run("/json-text"))),
                 QStringLiteral("JVBERi0x"));
        QCOMPARE(awaitTask(RequestPipeline::run<QString>(run("/plain-text"))),
                 QStringLiteral("JVBERi0x"));
        QCOMPARE(awaitTask(RequestPipeline::run<QString>(run("/empty-text"))), QString());
        // A reader passed as the second argument takes over the decoding, so the result type needs
        // none of its own. Here it turns the pair's two keys into the list a, b.
        QCOMPARE(awaitTask(RequestPipeline::run<QStringList>(
                     run("/pair"),
                     [](const JsonReader &json) {
                         return QStringList{json.required<QString>("token"),
                                            json.required<QString>("refreshToken")};
                     })),
                 (QStringList{"a", "b"}));
    }

    void bodiesThatDoNotDecodeGiveTheOwnKey_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // int, record, text
        const QByteArray json = "application/json";
        QTest::newRow("a text where an integer is expected")
            << json << QByteArray(R"("123")") << "int";
        // The same digits served as JSON decode to 123 in the test above. Only the content type
        // differs, and for an int that is enough to fail.
        QTest::newRow("an integer as plain text")
            << QByteArray("text/plain") << QByteArray("123") << "int";
        // A fraction is refused, not rounded or cut to 12.
        QTest::newRow("a fraction") << json << QByteArray("12.5") << "int";
        QTest::newRow("an empty body") << json << QByteArray() << "record";
        QTest::newRow("a text where a record is expected")
            << json << QByteArray(R"("ok")") << "record";
        // The missing refreshToken is not filled with an empty default; one absent key fails the
        // whole record.
        QTest::newRow("a record missing a key")
            << json << QByteArray(R"({"token":"a"})") << "record";
        QTest::newRow("broken JSON") << json << QByteArray(R"({"token":)") << "record";
        QTest::newRow("an object where a text is expected")
            << json << QByteArray(R"({"a":1})") << "text";
        QTest::newRow("no body where a text is expected") << json << QByteArray() << "text";
    }
    void bodiesThatDoNotDecodeGiveTheOwnKey() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        _server.on("GET", "/odd", FakeAnswer{200, body, contentType});
        const Operation operation{.url = _server.url("/odd"), .errorKey = "get_thing_error"};

        // A template argument cannot come from a data row, so the expected column picks the
        // instantiation, and a word other than int or record runs as QString. The status is 200 in
        // each case, so the failure can only come from decoding.
        const QString text = expected == "int"      ? failureOf<int>(operation)
                             : expected == "record" ? failureOf<TokenModel>(operation)
                                                    : failureOf<QString>(operation);
        QCOMPARE(text, QStringLiteral("get_thing_error"));

        // With undecodable set, the same body must give the reason for the failed decoding in
        // place of the own key. The reason differs from row to row, so its wording is not
        // compared.
        Operation passedOn = operation;
        passedOn.undecodable = FailureText::failureText();
        const QString reason = expected == "int"      ? failureOf<int>(passedOn)
                               : expected == "record" ? failureOf<TokenModel>(passedOn)
                                                      : failureOf<QString>(passedOn);
        QVERIFY(!reason.isEmpty() && reason != QStringLiteral("get_thing_error"));
    }

    void successStatusesOtherThan200_data() {
        QTest::addColumn<int>("success");
        QTest::addColumn<int>("status");
        // The outcome is read in two ways. For Only200 and Any2xx it is the failure text, with an
        // empty text for a completed call; for EmptyOnOther2xx it tells whether the optional holds
        // a pair.
        QTest::addColumn<QString>("outcome");
        QTest::newRow("only 200: 204 fails") << int(Success::Only200) << 204 << "own_key";
        QTest::newRow("any 2xx: 204 completes") << int(Success::Any2xx) << 204 << "";
        QTest::newRow("any 2xx: 200 completes") << int(Success::Any2xx) << 200 << "";
        QTest::newRow("empty result: 201") << int(Success::EmptyOnOther2xx) << 201 << "empty";
        QTest::newRow("empty result: 200 decodes")
            << int(Success::EmptyOnOther2xx) << 200 << "pair";
    }
    void successStatusesOtherThan200() {
        QFETCH(int, success);
        QFETCH(int, status);
        QFETCH(QString, outcome);
        // A 204 answer carries no body in HTTP, so that row sends none. The 201 row does send a
        // pair that could be decoded, which shows that EmptyOnOther2xx goes by the status and
        // leaves the body unused.
        _server.on("POST", "/s", FakeAnswer::json(status, status == 204 ? "" : pairBody("a", "b")));
        const Operation operation{.verb = HttpVerb::Post,
                                  .url = _server.url("/s"),
                                  .errorKey = "own_key",
                                  .success = Success(success)};
        if (Success(success) == Success::EmptyOnOther2xx) {
            const auto pair = awaitTask(RequestPipeline::run<std::optional<TokenModel>>(operation));
            QCOMPARE(pair.has_value(), outcome == "pair");
        } else {
            QCOMPARE(failureOf<void>(operation), outcome);
        }
    }

    void otherSuccessCanCarryTheServerText() {
        _server.on("GET", "/check", FakeAnswer::text(202, "Not yet"));
        // The 202 is still a failure here, but otherSuccess replaces the key, so the text is Not
        // yet and not k.
        QCOMPARE(failureOf<QString>({.url = _server.url("/check"),
                                     .errorKey = "k",
                                     .otherSuccess = FailureText::serverText()}),
                 QStringLiteral("Not yet"));
    }

    void headersPerAccess() {
        _server.on("POST", "/h", FakeAnswer::json(200, "{}"));
        // This operation names no access, so it shows the default. The order of the two calls
        // matters, because the checks below pick the requests by position: 0 is the default call,
        // 1 the anonymous one.
        QCOMPARE(failureOf<void>({.verb = HttpVerb::Post, .url = _server.url("/h")}), QString());
        QCOMPARE(
            failureOf<void>(
                {.verb = HttpVerb::Post, .url = _server.url("/h"), .access = Access::Anonymous}),
            QString());

        QCOMPARE(_server.requests().size(), 2);
        const FakeRequest &bearer = _server.requests().at(0);
        // The HTTP client adds headers of its own, such as Host, so only these three are gathered.
        // Header names ignore case, hence the lowering. Comparing the whole list also proves that
        // each is sent once and in this order.
        QStringList names;
        for (const auto &[name, value] : bearer.headers) {
            const QByteArray lower = name.toLower();
            if (lower == "content-type" || lower == "accept" || lower == "authorization")
                names.append(QString::fromUtf8(lower));
        }
        QCOMPARE(names, (QStringList{"content-type", "accept", "authorization"}));
        QCOMPARE(bearer.header("content-type"), QByteArray("application/json"));
        QCOMPARE(bearer.header("accept"), QByteArray("application/json"));
        QVERIFY(bearer.header("authorization") == "Bearer access-1");

        const FakeRequest &anonymous = _server.requests().at(1);
        QCOMPARE(anonymous.header("content-type"), QByteArray("application/json"));
        QCOMPARE(anonymous.header("accept"), QByteArray("application/json"));
        QVERIFY(!anonymous.hasHeader("authorization"));
    }

    void aCallWithoutBothTokensSignsOutAndNeverReachesTheResource_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("refreshToken");
        QTest::newRow("no access token") << QString() << QStringLiteral("refresh-1");
        QTest::newRow("no refresh token") << QStringLiteral("access-1") << QString();
        QTest::newRow("neither") << QString() << QString();
    }
    void aCallWithoutBothTokensSignsOutAndNeverReachesTheResource() {
        QFETCH(QString, token);
        QFETCH(QString, refreshToken);
        // The full sign-in comes first and the pair is overwritten afterwards. The session then
        // starts out signed in while a token is missing, so the final check sees a real change.
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _session->storePair(token, refreshToken);
        // The family and the server address are both kept in the database service. Sign-out must
        // clear the first and keep the second, as the checks at the end show.
        DatabaseService().setKitchenFamily(QStringLiteral("Bebidas"));
        _server.on("GET", "/orders", FakeAnswer::json(200, "[]"));
        _server.on("POST", ServerSession::api("/authentication/logout"), FakeAnswer::json(200, ""));

        const std::optional<RepositoryError> error = Awaited::errorOf(RequestPipeline::run<void>(
            {.url = _server.url("/orders"), .errorKey = "get_orders_error"}));
        QVERIFY(error);
        // The caller gets a general error with the text Exception, not get_orders_error, so a lost
        // sign-in can be told from a failed request.
        QVERIFY(error->isGeneral());
        QCOMPARE(error->text(), QStringLiteral("Exception"));

        QVERIFY(_server.requestsTo("GET", "/orders").isEmpty());
        const auto logouts =
            _server.requestsTo("POST", ServerSession::api("/authentication/logout"));
        QCOMPARE(logouts.size(), 1);
        // The logout body holds an empty refreshToken in each row, even in the one where refresh-1
        // is still stored, and the request carries no bearer header.
        QCOMPARE(logouts.first().body, QByteArray(R"({"refreshToken":""})"));
        QVERIFY(!logouts.first().hasHeader("authorization"));
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(!DatabaseService().getKitchenFamily());
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
        // The session may change state only after the awaited call has returned, so this polls
        // with the event loop running instead of checking once.
        QTRY_VERIFY(!_session->isAuthenticated());
    }

    // The pipeline reads the account it was handed, not whichever vault the
    // program installed: its address and its pair.
    void theHandedAccountIsTheOneCalledFor() {
        auto vault = VaultStorage::inMemory();
        DatabaseService other(vault);
        other.setCustomApiUrl(_server.url());
        awaitTask(other.setCredentials(TokenModel{"access-2", "refresh-2"}));
        // The program's own vault now points at a port where nobody listens. If the pipeline read
        // that one, the call below would find no server.
        DatabaseService().setCustomApiUrl(
            QStringLiteral("http://127.0.0.1:%1").arg(ServerSession::closedPort()));
        // The account is built on the same vault that was filled through other, so it sees the
        // fake server's address and the pair access-2, refresh-2.
        RequestPipeline::useAccount(std::make_shared<ServerAccount>(vault));
        _server.on("GET", ServerSession::api("/orders"), FakeAnswer::json(200, "[]"));

        QCOMPARE(failureOf<void>({.url = Endpoints::url(api("GET /orders"))}), QString());
        const auto calls = _server.requestsTo("GET", ServerSession::api("/orders"));
        QCOMPARE(calls.size(), 1);
        QVERIFY(calls.first().header("authorization") == "Bearer access-2");
        QCOMPARE(_session->storedPair().token, QStringLiteral("access-1"));

        // With no account handed over, the base address falls back to the default one plus /api/v1
        // and the credentials come back empty, although the session's own vault was just seen to
        // hold access-1.
        RequestPipeline::useAccount(nullptr);
        QCOMPARE(Endpoints::base(), ServerSettings().defaultAddress() + "/api/v1");
        QVERIFY(!awaitTask(Session::credentials()).isNotEmpty());
    }

    void withIdAppendsASlashAndTheNumber() {
        QCOMPARE(RequestPipeline::withId(QStringLiteral("https://h/api/v1/orders/order"), 57),
                 QStringLiteral("https://h/api/v1/orders/order/57"));
    }

private:
    // Declared before the session built from it, so it is destroyed after that session.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
};

// Runs the tests under a QCoreApplication, which gives the network calls and awaited tasks an
// event loop without needing a display. The moc include after it is required because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRequestPipeline)
#include "tst_request_pipeline.moc"
