/*
 * Checks the fake server that other tests rest on, through real HTTP connections to this computer.
 * Most tests go through send(), which turns one request into a plain Reply; the test of closing
 * connections uses a bare socket, because it looks at the header text and at the moment the
 * connection ends. Each test starts its own server, so recorded requests and answers do not carry
 * over.
 */
#include "fake_server.h"

#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTest>

namespace {
// Holds copies of what the tests compare, so it stays valid after the QNetworkReply is deleted. A
// request that got no HTTP answer has status 0.
struct Reply {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// The strings are taken by value because the coroutine outlives the caller's expression while it
// waits; `nam` is a reference and must live until the task ends.
QCoro::Task<Reply> send(QNetworkAccessManager &nam, QByteArray method, QString url,
                        QByteArray body = {}) {
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Authorization", "Bearer abc");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = nam.sendCustomRequest(request, method, body);
    co_await reply;
    // The deletion waits for the event loop, so the reads below still find the reply.
    reply->deleteLater();
    co_return Reply{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    reply->readAll(),
                    reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
}
} // namespace

class TestFakeServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip() {
        FakeServer server;
        QVERIFY(server.start());
        server.on("POST", QStringLiteral("/api/v1/orders/create"),
                  FakeAnswer::json(200, R"({"id": 7})"));
        QNetworkAccessManager nam;

        const Reply reply = QCoro::waitFor(send(
            nam, "POST", server.url(QStringLiteral("/api/v1/orders/create?page=2&query=a%20b")),
            R"({"state":"Created"})"));

        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, QByteArray(R"({"id": 7})"));
        QVERIFY(reply.contentType.startsWith("application/json"));
        QCOMPARE(server.requests().size(), 1);
        const FakeRequest &received = server.requests().first();
        QCOMPARE(received.method, QByteArray("POST"));
        QCOMPARE(received.path, QStringLiteral("/api/v1/orders/create"));
        // The query is kept as sent, without the question mark and with "%20" not decoded.
        QCOMPARE(received.query, QStringLiteral("page=2&query=a%20b"));
        // Sent as "Authorization" and asked for in lower case: the lookup must not depend on case.
        QCOMPARE(received.header("authorization"), QByteArray("Bearer abc"));
        QCOMPARE(received.body, QByteArray(R"({"state":"Created"})"));
    }

    void unknownPathAndMethodGive404() {
        FakeServer server;
        QVERIFY(server.start());
        server.on("POST", QStringLiteral("/only-post"), FakeAnswer::json(200, "{}"));
        QNetworkAccessManager nam;

        QCOMPARE(QCoro::waitFor(send(nam, "GET", server.url(QStringLiteral("/nowhere")))).status,
                 404);
        QCOMPARE(QCoro::waitFor(send(nam, "GET", server.url(QStringLiteral("/only-post")))).status,
                 404);
        // Requests answered with 404 are recorded as well.
        QCOMPARE(server.requests().size(), 2);
    }

    void handlerSeesRequestAndAnswersLater() {
        FakeServer server;
        QVERIFY(server.start());
        int calls = 0;
        server.on("GET", QStringLiteral("/count"), [&calls](const FakeRequest &request) {
            ++calls;
            // The handler runs anew for each request: the first call gives 401 and the second 200,
            // as a test of a refused and repeated call needs. The query in the body shows which
            // request was answered.
            FakeAnswer answer = FakeAnswer::text(calls == 1 ? 401 : 200, request.query.toUtf8());
            answer.delayMs = 50;
            return answer;
        });
        QNetworkAccessManager nam;

        // Waited for to its end before the second request is sent, so that `calls` is 1 for this
        // one.
        const Reply first =
            QCoro::waitFor(send(nam, "GET", server.url(QStringLiteral("/count?x=1"))));
        const Reply second =
            QCoro::waitFor(send(nam, "GET", server.url(QStringLiteral("/count?x=2"))));

        QCOMPARE(first.status, 401);
        QCOMPARE(second.status, 200);
        QCOMPARE(second.body, QByteArray("x=2"));
        QVERIFY(second.contentType.startsWith("text/plain"));
        QCOMPARE(server.requestsTo("GET", QStringLiteral("/count")).size(), 2);
    }

    // A held answer goes out when the test releases it, in the order kept.
    void heldAnswersGoWhenReleased() {
        FakeServer server;
        QVERIFY(server.start());
        server.on("GET", QStringLiteral("/held"), [](const FakeRequest &request) {
            FakeAnswer answer = FakeAnswer::text(200, request.query.toUtf8());
            answer.held = true;
            return answer;
        });
        QNetworkAccessManager nam;
        QList<QByteArray> answered;
        // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
        // variable that outlives both requests. `query` is a copy for the same reason.
        auto ask = [&](QString query) -> QCoro::Task<> {
            answered.append((co_await send(nam, "GET", server.url("/held?" + query))).body);
        };
        // Each call runs up to its first wait and goes on by itself afterwards, so "a" is sent
        // before "b" and both are open together.
        ask(QStringLiteral("a"));
        ask(QStringLiteral("b"));
        // Both requests must have arrived before the release, or the later one would stay held.
        QTRY_COMPARE(server.heldCount(), 2);
        QVERIFY(answered.isEmpty());
        server.releaseHeld();
        // The inner parentheses keep the comma of the list from splitting the macro's arguments.
        QTRY_COMPARE(answered, (QList<QByteArray>{"a", "b"}));
        QCOMPARE(server.heldCount(), 0);
    }

    // After a request that asks to close, the connection ends; the answer says
    // so unless the server is told to leave that out.
    void aClosingAnswerSaysSoUnlessToldNot_data() {
        QTest::addColumn<bool>("announces");
        QTest::newRow("announced") << true;
        QTest::newRow("silent") << false;
    }
    void aClosingAnswerSaysSoUnlessToldNot() {
        QFETCH(bool, announces);
        FakeServer server;
        QVERIFY(server.start());
        server.setAnnouncesClose(announces);
        server.on("POST", QStringLiteral("/write"), FakeAnswer::json(200, "{}"));
        // The socket shows the answer byte by byte, and its state tells when the server has ended
        // the connection.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("POST /write HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                     "Content-Length: 0\r\n\r\n");
        QByteArray received;
        // The lambda is tried again and again while events run in between, so each try adds the
        // bytes that have come and the wait ends with the disconnection.
        QTRY_VERIFY([&] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        }());
        // Picks up bytes that were still to be read when the state changed.
        received += socket.readAll();
        QVERIFY2(received.startsWith("HTTP/1.1 200"), received.constData());
        // Lower case on both sides, so the spelling of the header does not matter; the text must
        // be there in the "announced" row and absent in the "silent" one.
        QCOMPARE(received.toLower().contains("connection: close"), announces);
    }
};

// Network code needs an event loop but no window, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestFakeServer)
#include "tst_fake_server.moc"
