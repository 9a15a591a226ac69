#include "fake_server.h"
#include "server_session.h"

#include "data/repositories/network/http_client.h"

#include <QTest>

namespace {
// Records what it saw and settles the call as it was told to.
class ScriptedHook : public ErrorHook {
public:
    enum class Action { PassOn, Complete, Replace, Throw };
    ScriptedHook(Action action, QList<int> *seen)
        : _action(action)
        , _seen(seen) {}

    QCoro::Task<HttpOutcome> onError(const HttpRequest &, HttpFailure failure) override {
        _seen->append(failure.response ? failure.response->status : 0);
        switch (_action) {
        case Action::PassOn:
            break;
        case Action::Complete:
            co_return HttpOutcome::completed(HttpResponse{200, "\"rescued\"", "application/json"});
        case Action::Replace:
            co_return HttpOutcome::failed(
                HttpFailure{HttpResponse{418, "teapot", "text/plain"}, {}});
        case Action::Throw:
            throw std::runtime_error("hook broke");
        }
        co_return HttpOutcome::failed(std::move(failure));
    }

private:
    Action _action;
    QList<int> *_seen;
};
} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() { _server.clearRequests(); }

    void statusesSplitIntoResponsesAndFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("201") << 201 << true;
        QTest::newRow("204") << 204 << true;
        QTest::newRow("299") << 299 << true;
        QTest::newRow("401") << 401 << false;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("406") << 406 << false;
        QTest::newRow("422") << 422 << false;
        QTest::newRow("500") << 500 << false;
    }
    void statusesSplitIntoResponsesAndFailures() {
        QFETCH(int, status);
        QFETCH(bool, succeeded);
        const QByteArray body = status == 204 ? QByteArray() : QByteArray(R"({"said":"so"})");
        _server.on("GET", "/thing", FakeAnswer::json(status, body));

        HttpClient client;
        const HttpOutcome outcome =
            QCoro::waitFor(client.send(HttpRequest::json(HttpVerb::Get, _server.url("/thing"))));

        QCOMPARE(outcome.succeeded(), succeeded);
        const HttpResponse response =
            succeeded ? outcome.response() : outcome.failure().response.value();
        QCOMPARE(response.status, status);
        QCOMPARE(response.body, body);
        QVERIFY(response.isJson());
    }

    void noServerGivesAFailureWithoutResponse() {
        HttpClient client;
        const HttpOutcome outcome = QCoro::waitFor(client.send(HttpRequest::json(
            HttpVerb::Get,
            QStringLiteral("http://127.0.0.1:%1/x").arg(ServerSession::closedPort()))));
        QVERIFY(!outcome.succeeded());
        QVERIFY(!outcome.failure().response);
        QVERIFY(!outcome.failure().reason.isEmpty());
    }

    void sendsVerbHeadersAndBodyAsGiven() {
        _server.on("POST", "/create", FakeAnswer::json(200, "1"));
        HttpRequest request =
            HttpRequest::json(HttpVerb::Post, _server.url("/create?page=2&query=a%20b"),
                              QByteArray(R"({"name":"Ana"})"));
        request.setHeader("X-Extra", "1");

        HttpClient client;
        QVERIFY(QCoro::waitFor(client.send(request)).succeeded());

        QCOMPARE(_server.requests().size(), 1);
        const FakeRequest &received = _server.requests().first();
        QCOMPARE(received.method, QByteArray("POST"));
        QCOMPARE(received.query, QStringLiteral("page=2&query=a%20b"));
        QCOMPARE(received.header("content-type"), QByteArray("application/json"));
        QCOMPARE(received.header("accept"), QByteArray("application/json"));
        QCOMPARE(received.header("x-extra"), QByteArray("1"));
        QVERIFY(!received.hasHeader("authorization"));
        QCOMPARE(received.body, QByteArray(R"({"name":"Ana"})"));
    }

    void getAndBodylessPostSendNoBody() {
        _server.on("GET", "/list", FakeAnswer::json(200, "[]"));
        _server.on("POST", "/sendAll", FakeAnswer::json(200, ""));
        HttpClient client;
        QCoro::waitFor(client.send(HttpRequest::json(HttpVerb::Get, _server.url("/list"))));
        QCoro::waitFor(client.send(HttpRequest::json(HttpVerb::Post, _server.url("/sendAll"))));
        QCOMPARE(_server.requests().size(), 2);
        QVERIFY(_server.requests().at(0).body.isEmpty());
        QCOMPARE(_server.requests().at(1).method, QByteArray("POST"));
        QVERIFY(_server.requests().at(1).body.isEmpty());
    }

    void responseTextTakesJsonTextsAndOtherBodiesAsTheyCame_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("json text") << QByteArray("application/json; charset=utf-8")
                                   << QByteArray(R"("Ya existe")") << QStringLiteral("Ya existe");
        QTest::newRow("json object")
            << QByteArray("application/json") << QByteArray(R"({"error": "bad"})")
            << QStringLiteral(R"({"error": "bad"})");
        QTest::newRow("problem json") << QByteArray("application/problem+json")
                                      << QByteArray(R"("x")") << QStringLiteral("x");
        QTest::newRow("plain text") << QByteArray("text/plain") << QByteArray(R"("quoted")")
                                    << QStringLiteral(R"("quoted")");
        QTest::newRow("empty json") << QByteArray("application/json") << QByteArray() << QString();
        QTest::newRow("utf-8") << QByteArray("text/plain") << QByteArray("Número ñ")
                               << QStringLiteral("Número ñ");
    }
    void responseTextTakesJsonTextsAndOtherBodiesAsTheyCame() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QCOMPARE((HttpResponse{400, body, contentType}.text()), text);
    }

    void hooksSettleFailuresInOrder_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("finalStatus");
        QTest::addColumn<QList<int>>("seen");
        using A = ScriptedHook::Action;
        QTest::newRow("both pass on")
            << int(A::PassOn) << int(A::PassOn) << false << 500 << QList<int>{500, 500};
        QTest::newRow("first completes")
            << int(A::Complete) << int(A::PassOn) << true << 200 << QList<int>{500};
        QTest::newRow("first replaces the failure")
            << int(A::Replace) << int(A::PassOn) << false << 418 << QList<int>{500, 418};
        QTest::newRow("a hook that throws passes the failure on")
            << int(A::Throw) << int(A::PassOn) << false << 500 << QList<int>{500, 500};
    }
    void hooksSettleFailuresInOrder() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, succeeded);
        QFETCH(int, finalStatus);
        QFETCH(QList<int>, seen);
        _server.on("GET", "/broken", FakeAnswer::json(500, "{}"));

        QList<int> hookSaw;
        HttpClient client;
        client.addHook(std::make_unique<ScriptedHook>(ScriptedHook::Action(first), &hookSaw));
        client.addHook(std::make_unique<ScriptedHook>(ScriptedHook::Action(second), &hookSaw));
        const HttpOutcome outcome =
            QCoro::waitFor(client.send(HttpRequest::json(HttpVerb::Get, _server.url("/broken"))));

        QCOMPARE(outcome.succeeded(), succeeded);
        QCOMPARE(succeeded ? outcome.response().status : outcome.failure().response->status,
                 finalStatus);
        QCOMPARE(hookSaw, seen);
    }

    void hooksDoNotSeeSuccesses() {
        _server.on("GET", "/fine", FakeAnswer::json(201, "{}"));
        QList<int> hookSaw;
        HttpClient client;
        client.addHook(std::make_unique<ScriptedHook>(ScriptedHook::Action::Replace, &hookSaw));
        QVERIFY(QCoro::waitFor(client.send(HttpRequest::json(HttpVerb::Get, _server.url("/fine"))))
                    .succeeded());
        QVERIFY(hookSaw.isEmpty());
    }

private:
    FakeServer _server;
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
