#include "fake_server.h"
#include "server_session.h"
#include "test_settings.h"

#include "platform/bloc/bloc.h"
#include "server/network/http_client.h"
#include "server/network/network_access.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QThread>

namespace {
// The most a loopback connection may hold between the server's writes and the
// client's reads: the receiver's and the sender's largest socket buffers, as
// the kernel lets them grow (tcp_rmem and tcp_wmem); 16 MB where it does not
// say.
qint64 connectionBuffers() {
    const auto largest = [](const QString &path) -> qint64 {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> sizes = file.readAll().simplified().split(' ');
        return sizes.size() == 3 ? sizes.last().toLongLong() : 0;
    };
    const qint64 held = largest(QStringLiteral("/proc/sys/net/ipv4/tcp_rmem")) +
                        largest(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    return held > 0 ? held : qint64(16) << 20;
}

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

// A fake server on a thread of its own: it goes on serving while the test's
// thread, the program's, is busy.
class ServerThread {
public:
    ServerThread() {
        _server->moveToThread(&_thread);
        _thread.start();
    }
    ~ServerThread() {
        QMetaObject::invokeMethod(
            _server, [server = _server] { delete server; }, Qt::BlockingQueuedConnection);
        _thread.quit();
        _thread.wait();
    }
    // Sets it up on its thread; false when it could not listen.
    bool start(const QByteArray &method, const QString &path, const FakeAnswer &answer) {
        bool started = false;
        QMetaObject::invokeMethod(
            _server,
            [&] {
                _server->on(method, path, answer);
                started = _server->start();
            },
            Qt::BlockingQueuedConnection);
        return started;
    }
    FakeServer &server() { return *_server; }

private:
    QThread _thread;
    FakeServer *_server = new FakeServer;
};

QCoro::Task<> outcomeInto(std::optional<HttpOutcome> *outcome, HttpRequest request) {
    *outcome = co_await HttpClient().send(std::move(request));
}

// Sends `request` and keeps its outcome; `held` lives as long as the call.
QCoro::Task<> sendInto(QList<HttpOutcome> *outcomes, HttpRequest request,
                       std::shared_ptr<int> held) {
    outcomes->append(co_await HttpClient().send(std::move(request)));
    held.reset();
}

// A holder whose one handler waits for a server call.
class WaitingStates : public BlocState {};
class WaitEvent {};
class WaitingBloc : public Bloc<WaitingStates> {
public:
    explicit WaitingBloc(QString url)
        : Bloc(WaitingStates{})
        , _url(std::move(url)) {
        on(&WaitingBloc::_wait);
    }

private:
    QCoro::Task<> _wait(const WaitEvent &) {
        co_await HttpClient().send(HttpRequest::json(HttpVerb::Get, _url));
    }
    QString _url;
};

// The lines written to the server exchanges' category while it lives.
class ServerLog {
public:
    ServerLog() {
        lines().clear();
        _previous = qInstallMessageHandler(&ServerLog::capture);
    }
    ~ServerLog() { qInstallMessageHandler(_previous); }
    static QStringList &lines() {
        static QStringList captured;
        return captured;
    }

private:
    static void capture(QtMsgType, const QMessageLogContext &context, const QString &message) {
        if (QByteArray(context.category) == "kelo.server")
            lines().append(message);
    }
    QtMessageHandler _previous = nullptr;
};
} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        _server.clearRequests();
        _server.setAnnouncesClose(true);
        _settings.setTransferTimeout(30000);
    }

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

    // An answer that ends before its announced end is a failed exchange, as an
    // answer that cannot be read, however well its first part reads: "123" of
    // an announced "12345" is not the order 123. (A chunked answer broken off
    // fails where the network layer tells; Qt 6.4 does not always tell, so it
    // has no row here.)
    void anAnswerCutShortFails_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<int>("verb");
        for (const HttpVerb verb : {HttpVerb::Get, HttpVerb::Post}) {
            const char *name = verb == HttpVerb::Get ? "GET" : "POST";
            const auto row = [name](const char *cut) -> QTestData & {
                return QTest::addRow("%s, %s", name, cut);
            };
            row("shorter than its length") << FakeAnswer::cutShort("123", 5) << int(verb);
            row("only its headers") << FakeAnswer::cutShort({}, 5) << int(verb);
            row("one byte short") << FakeAnswer::cutShort("1234", 5) << int(verb);
        }
    }
    void anAnswerCutShortFails() {
        QFETCH(FakeAnswer, answer);
        QFETCH(int, verb);
        _server.on(verb == int(HttpVerb::Get) ? "GET" : "POST", "/orders/create", answer);

        HttpClient client;
        const HttpOutcome outcome = QCoro::waitFor(
            client.send(HttpRequest::json(HttpVerb(verb), _server.url("/orders/create"), "{}")));

        if (outcome.succeeded())
            QFAIL(qPrintable("taken whole: " + outcome.response().body));
        QVERIFY(!outcome.failure().response);
        QVERIFY(outcome.failure().unreadable);
        QCOMPARE(outcome.failure().reason, QStringLiteral("The server's answer was cut short"));
    }

    // The same answers whole, so that the cut ones fail for their cut alone;
    // a whole refusal is the server's answer with its status, not a cut one.
    void aWholeAnswerOfTheSameKindCompletes_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("its announced length") << FakeAnswer::cutShort("12345", 5) << 200;
        QTest::newRow("in chunks")
            << FakeAnswer::chunked("3\r\n123\r\n2\r\n45\r\n0\r\n\r\n") << 200;
        QTest::newRow("no announced length, ended by the close")
            << FakeAnswer::raw("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                               "Connection: close\r\n\r\n12345")
            << 200;
        for (const int refused : {400, 404, 422, 500}) {
            QTest::addRow("a whole %d", refused)
                << FakeAnswer{refused, "12345", "application/json"} << refused;
        }
    }
    void aWholeAnswerOfTheSameKindCompletes() {
        QFETCH(FakeAnswer, answer);
        QFETCH(int, status);
        _server.on("POST", "/orders/create", answer);
        const HttpOutcome outcome = QCoro::waitFor(HttpClient().send(
            HttpRequest::json(HttpVerb::Post, _server.url("/orders/create"), "{}")));
        if (status == 200 && !outcome.succeeded())
            QFAIL(qPrintable(outcome.failure().reason));
        const std::optional<HttpResponse> response =
            outcome.succeeded() ? std::optional(outcome.response()) : outcome.failure().response;
        QVERIFY(response);
        QCOMPARE(response->status, status);
        QCOMPARE(response->body, QByteArray("12345"));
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

    // Qt's network layer sends a request again by itself when the connection
    // closes before an answer; a write must reach the server once all the same.
    void aWriteWhoseConnectionClosesGoesOutOnce_data() {
        QTest::addColumn<std::optional<QByteArray>>("body");
        QTest::addColumn<bool>("afterARead");
        const std::optional<QByteArray> body(R"({"total":12.5})");
        QTest::newRow("with a body") << body << false;
        QTest::newRow("without a body") << std::optional<QByteArray>() << false;
        QTest::newRow("after a read left a connection open") << body << true;
    }
    void aWriteWhoseConnectionClosesGoesOutOnce() {
        QFETCH(std::optional<QByteArray>, body);
        QFETCH(bool, afterARead);
        _server.on("GET", "/list", FakeAnswer::json(200, "[]"));
        _server.on("POST", "/orders/create", FakeAnswer::closeConnection());
        if (afterARead) {
            QVERIFY(QCoro::waitFor(
                        HttpClient().send(HttpRequest::json(HttpVerb::Get, _server.url("/list"))))
                        .succeeded());
        }

        HttpClient client;
        const HttpOutcome outcome = QCoro::waitFor(
            client.send(HttpRequest::json(HttpVerb::Post, _server.url("/orders/create"), body)));

        QVERIFY(!outcome.succeeded());
        QVERIFY(!outcome.failure().response);
        QVERIFY(!outcome.failure().reason.isEmpty());
        // The server handles what it receives before the client can see the
        // connection closed, so any second sending has arrived by now.
        QCOMPARE(_server.requestsTo("POST", "/orders/create").size(), 1);
    }

    // A write never goes out on a connection that an earlier call left open,
    // which the server may be closing at that very moment.
    void writesGoOnAConnectionOfTheirOwn() {
        _server.on("GET", "/list", FakeAnswer::json(200, "[]"));
        _server.on("POST", "/create", FakeAnswer::json(200, "1"));
        const auto send = [this](HttpVerb verb, const QString &path) {
            return QCoro::waitFor(
                       HttpClient().send(HttpRequest::json(verb, _server.url(path), "{}")))
                .succeeded();
        };
        QVERIFY(send(HttpVerb::Get, "/list"));
        QVERIFY(send(HttpVerb::Post, "/create"));
        QVERIFY(send(HttpVerb::Post, "/create"));
        QVERIFY(send(HttpVerb::Get, "/list"));

        const QList<FakeRequest> &received = _server.requests();
        QCOMPARE(received.size(), 4);
        QCOMPARE(received.at(3).peerPort, received.at(0).peerPort);
        QCOMPARE(QSet<quint16>(
                     {received.at(0).peerPort, received.at(1).peerPort, received.at(2).peerPort})
                     .size(),
                 3);
    }

    // A server may end a write's connection without saying so in its answer. The
    // next write, sent at once, must not go out on that connection: it would be
    // lost without reaching the server, since a write is never sent twice. When
    // the end reaches the client varies, hence the many rounds, each pair of
    // writes as close together as a call and its token refresh.
    void writesInARowReachAServerThatClosesSilently() {
        _server.setAnnouncesClose(false);
        _server.on("POST", "/create", FakeAnswer::json(200, "1"));
        constexpr int writes = 60;
        for (int i = 0; i < writes; ++i) {
            const HttpOutcome outcome = QCoro::waitFor(
                HttpClient().send(HttpRequest::json(HttpVerb::Post, _server.url("/create"), "{}")));
            if (!outcome.succeeded())
                QFAIL(qPrintable(
                    QStringLiteral("write %1: %2").arg(i).arg(outcome.failure().reason)));
        }
        QCOMPARE(_server.requestsTo("POST", "/create").size(), writes);
    }

    void successiveReadsShareAConnection() {
        _server.on("GET", "/list", FakeAnswer::json(200, "[]"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(QCoro::waitFor(
                        HttpClient().send(HttpRequest::json(HttpVerb::Get, _server.url("/list"))))
                        .succeeded());
        }
        QCOMPARE(_server.requests().size(), 3);
        for (const FakeRequest &request : _server.requests())
            QCOMPARE(request.peerPort, _server.requests().first().peerPort);
    }

    // A server that accepts and never answers: the call ends on the time-out
    // as a failure without a response.
    // The time-out is the whole exchange's: a server that sends its answer a
    // byte at a time is as stuck as one that says nothing.
    void aSilentServerTimesOut_data() {
        QTest::addColumn<int>("verb");
        QTest::addColumn<FakeAnswer>("answer");
        const FakeAnswer trickling = FakeAnswer::trickle(QByteArray(10000, ' '), 20);
        QTest::newRow("GET") << int(HttpVerb::Get) << FakeAnswer::never();
        QTest::newRow("POST") << int(HttpVerb::Post) << FakeAnswer::never();
        QTest::newRow("GET, trickling") << int(HttpVerb::Get) << trickling;
        QTest::newRow("POST, trickling") << int(HttpVerb::Post) << trickling;
    }
    void aSilentServerTimesOut() {
        QFETCH(int, verb);
        QFETCH(FakeAnswer, answer);
        _settings.setTransferTimeout(300);
        _server.on(verb == int(HttpVerb::Get) ? "GET" : "POST", "/stall", answer);

        QElapsedTimer clock;
        clock.start();
        HttpClient client;
        const HttpOutcome outcome = QCoro::waitFor(
            client.send(HttpRequest::json(HttpVerb(verb), _server.url("/stall"), "{}")));

        QVERIFY(!outcome.succeeded());
        QVERIFY(!outcome.failure().response);
        QCOMPARE(outcome.failure().reason,
                 QStringLiteral("The server did not answer within 0.3 s"));
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(_server.requests().size(), 1);
    }

    void anAnswerWithinTheTimeOutCompletes() {
        _settings.setTransferTimeout(2000);
        FakeAnswer late = FakeAnswer::json(200, "[]");
        late.delayMs = 200;
        _server.on("GET", "/late", late);
        QVERIFY(QCoro::waitFor(
                    HttpClient().send(HttpRequest::json(HttpVerb::Get, _server.url("/late"))))
                    .succeeded());
    }

    // An answer that does not end (here: four times the limit, so that a client
    // that never stops still ends) is broken off once the limit is read, and is
    // read no further ahead than the network layer's read buffer: also while
    // the program is too busy to take it, the server can write no more than the
    // connection holds.
    void aStreamIsBrokenOffAtTheLimit_data() {
        QTest::addColumn<bool>("busy");
        QTest::newRow("taken as it comes") << false;
        QTest::newRow("the program busy while the server writes") << true;
    }
    void aStreamIsBrokenOffAtTheLimit() {
        QFETCH(bool, busy);
        constexpr qint64 limit = HttpClient::answerLimit;
        ServerThread streaming;
        QVERIFY(streaming.start("GET", "/stream",
                                FakeAnswer::stream(QByteArray(64 << 10, ' '), 4 * limit)));
        const FakeServer &server = streaming.server();

        std::optional<HttpOutcome> outcome;
        auto call = outcomeInto(&outcome, HttpRequest::json(HttpVerb::Get, server.url("/stream")));
        if (busy) {
            QTRY_VERIFY(server.streamedBytes() > 0);
            // The program's thread runs nothing for a while (bounded: a client that
            // reads without a limit lets the server write twice the limit at once).
            const QDeadlineTimer pause(1500);
            while (!pause.hasExpired() && server.streamedBytes() < 2 * limit)
                QThread::yieldCurrentThread();
        }
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60000);

        QVERIFY(!outcome->succeeded());
        QVERIFY(outcome->failure().unreadable);
        QCOMPARE(outcome->failure().reason,
                 QStringLiteral("The server's answer is larger than 32 MB"));
        // The limit, the read buffer, what the connection's buffers hold and a
        // margin for the network layer's own: well short of the whole stream,
        // which a client that never stops reads.
        const qint64 bound = limit + HttpClient::readAhead + connectionBuffers() + (16 << 20);
        QVERIFY(bound < 4 * limit);
        const qint64 streamed = server.streamedBytes();
        QVERIFY2(streamed < bound,
                 qPrintable(QStringLiteral("%1 of at most %2").arg(streamed).arg(bound)));
    }

    // At the end of the run, calls still waiting for an answer end at once as
    // calls without one, and nothing they held stays behind.
    void pendingCallsEndWhenTheRunEnds() {
        _server.on("GET", "/stall", FakeAnswer::never());
        _server.on("POST", "/stall", FakeAnswer::never());
        QList<HttpOutcome> outcomes;
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> watched = held;
        sendInto(&outcomes, HttpRequest::json(HttpVerb::Get, _server.url("/stall")), held);
        sendInto(&outcomes, HttpRequest::json(HttpVerb::Post, _server.url("/stall"), "{}"), held);
        held.reset();
        QTRY_COMPARE(_server.requests().size(), 2);
        QVERIFY(outcomes.isEmpty());

        NetworkAccess::endPendingCalls();
        QCOMPARE(outcomes.size(), 2);
        for (const HttpOutcome &outcome : outcomes) {
            QVERIFY(!outcome.succeeded());
            QVERIFY(!outcome.failure().response);
        }
        QVERIFY(watched.expired());
        QCOMPARE(_server.requests().size(), 2); // nothing was sent again
    }

    // A holder closed by its page while its handler waits is freed with the call.
    void aClosedHolderWaitingForACallIsFreedWhenTheRunEnds() {
        _server.on("GET", "/stall", FakeAnswer::never());
        const QPointer<WaitingBloc> holder = new WaitingBloc(_server.url("/stall"));
        holder->add(WaitEvent{});
        QTRY_COMPARE(_server.requests().size(), 1);
        holder->close();
        QVERIFY(holder); // its handler still waits

        NetworkAccess::endPendingCalls();
        QVERIFY(!holder);
    }

    // Off by default; once the logging rules turn it on, one line per exchange
    // with the method, path, status and duration, and nothing secret.
    void exchangesAreLoggedOnlyWhenAskedAndWithoutSecrets() {
        _server.on("POST", "/authentication/login", FakeAnswer::json(200, R"({"token":"t-123"})"));
        const QByteArray body = R"({"user":"ana","password":"s3cret-pw"})";
        const QString url = _server.url("/authentication/login?token=q-456");
        const auto login = [&] {
            HttpRequest request = HttpRequest::json(HttpVerb::Post, url, body);
            request.setHeader("Authorization", "Bearer b-789");
            return QCoro::waitFor(HttpClient().send(request)).succeeded();
        };

        ServerLog log;
        QVERIFY(login());
        QCOMPARE(ServerLog::lines(), QStringList());

        QLoggingCategory::setFilterRules(QStringLiteral("kelo.server.info=true"));
        const bool sent = login();
        _settings.setTransferTimeout(200);
        _server.on("GET", "/stall", FakeAnswer::never());
        QCoro::waitFor(HttpClient().send(HttpRequest::json(HttpVerb::Get, _server.url("/stall"))));
        QLoggingCategory::setFilterRules(QString());

        QVERIFY(sent);
        const QStringList lines = ServerLog::lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(QRegularExpression("^POST /authentication/login 200 \\d+ ms$")
                     .match(lines.at(0))
                     .hasMatch(),
                 qPrintable(lines.at(0)));
        QVERIFY2(QRegularExpression("^GET /stall no answer \\(timed out\\) \\d+ ms$")
                     .match(lines.at(1))
                     .hasMatch(),
                 qPrintable(lines.at(1)));
        for (const char *secret : {"t-123", "s3cret", "password", "q-456", "b-789", "token="})
            QVERIFY2(!lines.join('\n').contains(QLatin1String(secret)), secret);
    }

private:
    FakeServer _server;
    TestSettings _settings;
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
