#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <map>
#include <utility>

// One request as the fake server received it.
struct FakeRequest {
    QByteArray method; // "GET", "POST", ...
    QString path;      // decoded path, without the query
    QString query;     // the raw query string, without "?", as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    quint16 peerPort = 0; // the client's end of the connection: equal ports, one connection

    // A header's value (names compare case-insensitively); null when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

// What the fake server answers.
struct FakeAnswer {
    // How the answer goes out: as it should, not at all while the connection
    // stays open, not at all with the connection closed, as a stream of chunks
    // that the client's reading paces (`body` repeated up to `streamLength`
    // bytes), one byte of the body every `delayMs`, or `body` written as it
    // stands (status line, headers and all) before the connection closes.
    enum class Delivery { Answer, Never, CloseConnection, Stream, Trickle, Raw };

    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0; // answer later, to let calls overlap
    Delivery delivery = Delivery::Answer;
    bool held = false; // kept back until the test releases it (FakeServer::releaseHeld)
    qint64 streamLength = 0;

    static FakeAnswer json(int status, const QByteArray &body) { return {status, body}; }
    static FakeAnswer text(int status, const QByteArray &body) {
        return {status, body, "text/plain"};
    }
    // A server that accepts the request and never answers.
    static FakeAnswer never() { return {0, {}, {}, 0, Delivery::Never}; }
    // A server that reads the request and closes the connection without an answer.
    static FakeAnswer closeConnection() { return {0, {}, {}, 0, Delivery::CloseConnection}; }
    // A 200 answer whose body comes one byte every `everyMs`.
    static FakeAnswer trickle(const QByteArray &body, int everyMs) {
        return {200, body, "application/json", everyMs, Delivery::Trickle};
    }
    // A 200 answer in chunks, of no announced length: `piece` again and again,
    // up to `length` bytes, each written once the client has taken the last.
    static FakeAnswer stream(const QByteArray &piece, qint64 length) {
        return {200, piece, "application/json", 0, Delivery::Stream, false, length};
    }
    // A 200 answer that announces `announced` bytes, sends `sent` and closes.
    static FakeAnswer cutShort(const QByteArray &sent, qint64 announced) {
        return raw("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                   QByteArray::number(announced) + "\r\n\r\n" + sent);
    }
    // A 200 answer in chunks whose body is `chunks` as written, then closed.
    static FakeAnswer chunked(const QByteArray &chunks) {
        return raw("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                   "Transfer-Encoding: chunked\r\n\r\n" +
                   chunks);
    }
    // `bytes` written as they stand, then the connection closed.
    static FakeAnswer raw(const QByteArray &bytes) {
        return {200, bytes, "application/json", 0, Delivery::Raw};
    }
};
// For table tests' columns.
Q_DECLARE_METATYPE(FakeAnswer)

// A REST server on 127.0.0.1 at a port the system chooses. A test registers the
// answer for a method and a path, runs the code under test, then reads every
// request received. Paths without an answer get 404 with an empty body.
class FakeServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<FakeAnswer(const FakeRequest &)>;

    explicit FakeServer(QObject *parent = nullptr);

    // Starts listening; false when no port could be had.
    bool start();
    quint16 port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    QString url(const QString &path = QString()) const;

    void on(const QByteArray &method, const QString &path, FakeAnswer answer);
    void on(const QByteArray &method, const QString &path, Handler handler);

    const QList<FakeRequest> &requests() const { return _requests; }
    QList<FakeRequest> requestsTo(const QByteArray &method, const QString &path) const;
    void clearRequests() { _requests.clear(); }
    // How many answers have been written, the delayed ones once they have gone.
    int answersSent() const { return _answersSent; }

    // The bytes of streamed answers written so far (any thread may ask).
    qint64 streamedBytes() const { return _streamed; }

    // Sends the answers kept back so far, in the order they were kept.
    void releaseHeld();
    int heldCount() const { return int(_held.size()); }

    // After a request that asks for it, the connection ends; by default the
    // answer says so ("Connection: close"). HTTP/1.1 lets a server leave that
    // out: the client must not send on that connection again all the same.
    void setAnnouncesClose(bool announces) { _announcesClose = announces; }

protected:
    void stream(QTcpSocket *socket, const FakeAnswer &answer);
    void trickle(QTcpSocket *socket, const FakeAnswer &answer);
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    std::map<std::pair<QByteArray, QString>, Handler> _handlers;
    QList<FakeRequest> _requests;
    quint16 _port = 0;
    int _answersSent = 0;
    QList<std::function<void()>> _held;
    bool _announcesClose = true;
    std::atomic<qint64> _streamed = 0;
};
