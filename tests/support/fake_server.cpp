/*
 * Records incoming HTTP requests and answers them from a table that tests fill, keyed by method
 * and decoded path. A request is stored before its handler runs, so even one that gets no answer
 * can be read back. The handler's result then picks the route: ordinary answers go through Qt's
 * responder, at once, after a delay or when released, while streamed, trickled and raw ones are
 * written straight to the socket. Work left for later is tied to the socket's life or checks it
 * first, because the client may leave before its answer is due.
 */
#include "fake_server.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
// The names must match those given to on(), since they form half of the lookup key; a method
// outside the switch can only be registered as "OTHER".
QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    default:
        return "OTHER";
    }
}
} // namespace

QByteArray FakeRequest::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Tells an absent header from one sent with an empty value, which header() alone leaves hard to
// distinguish.
bool FakeRequest::hasHeader(const QByteArray &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeServer::FakeServer(QObject *parent)
    : QAbstractHttpServer(parent) {
}

bool FakeServer::start() {
    _port = listen(QHostAddress::LocalHost, 0);
    return _port != 0;
}

// Needs start() first, for the port. The path is inserted last, so an escape in it such as "%20"
// is not taken for a placeholder.
QString FakeServer::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(_port).arg(path);
}

void FakeServer::on(const QByteArray &method, const QString &path, FakeAnswer answer) {
    on(method, path, [answer](const FakeRequest &) { return answer; });
}

// Registering the same method and path again replaces the earlier handler, so a test can change an
// answer midway.
void FakeServer::on(const QByteArray &method, const QString &path, Handler handler) {
    _handlers[{method, path}] = std::move(handler);
}

QList<FakeRequest> FakeServer::requestsTo(const QByteArray &method, const QString &path) const {
    QList<FakeRequest> result;
    for (const FakeRequest &r : _requests) {
        if (r.method == method && r.path == path)
            result.append(r);
    }
    return result;
}

// Returns true on every route, even when nothing is written, so that the base class does not pass
// the request on to missingHandler.
bool FakeServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    FakeRequest received{methodName(request.method()),
                         request.url().path(),
                         request.url().query(QUrl::FullyEncoded),
                         request.headers(),
                         request.body(),
                         socket->peerPort()};
    _requests.append(received);

    FakeAnswer answer{404, {}, "application/json", 0};
    const auto found = _handlers.find({received.method, received.path});
    if (found != _handlers.end())
        answer = found->second(received);

    switch (answer.delivery) {
    case FakeAnswer::Delivery::Answer:
        break;
    case FakeAnswer::Delivery::Never:
        return true;
    case FakeAnswer::Delivery::Stream:
        stream(socket, answer);
        return true;
    case FakeAnswer::Delivery::Trickle:
        trickle(socket, answer);
        return true;
    case FakeAnswer::Delivery::Raw:
        socket->write(answer.body);
        // Raw answers are counted here; streamed, trickled and dropped ones never enter this
        // count.
        ++_answersSent;
        [[fallthrough]];
    case FakeAnswer::Delivery::CloseConnection:
        // After the server has finished with the request it is reading; what
        // was written goes out first.
        QTimer::singleShot(0, socket, [socket = QPointer<QTcpSocket>(socket)] {
            if (socket)
                socket->disconnectFromHost();
        });
        return true;
    }

    // Like an HTTP/1.1 server, it ends the connection after answering a request
    // that asks for that.
    const bool close = received.header("connection").compare("close", Qt::CaseInsensitive) == 0;
    // The responder can only be moved, but a callback kept in std::function must be copyable,
    // hence the shared pointer.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    auto respond = [this, responder, answer, close, announce = _announcesClose,
                    socket = QPointer<QTcpSocket>(socket)] {
        if (!socket)
            return; // the client went away meanwhile
        const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
        if (!close || !announce)
            responder->write(answer.body, answer.contentType, status);
        else
            responder->write(answer.body,
                             {{"Content-Type", answer.contentType}, {"Connection", "close"}},
                             status);
        ++_answersSent;
        if (close)
            socket->disconnectFromHost();
    };
    // Holding wins over a delay: once released, the answer goes out without waiting delayMs.
    if (answer.held)
        _held.append(respond);
    else if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, this, respond);
    else
        respond();
    return true;
}

void FakeServer::stream(QTcpSocket *socket, const FakeAnswer &answer) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + answer.contentType +
                  "\r\nTransfer-Encoding: chunked\r\n\r\n");
    const QByteArray chunk =
        QByteArray::number(answer.body.size(), 16) + "\r\n" + answer.body + "\r\n";
    // Shared because the connected copy of topUp and the one called directly must count down
    // together. Only whole chunks go out, so the total can pass the limit: a 4-byte body with a
    // length of 10 leaves 6, 2, then -2, sending 12 bytes.
    auto left = std::make_shared<qint64>(answer.streamLength);
    // Written as the socket empties: what the client has not read stays in the
    // connection, not in this server.
    const auto topUp = [this, socket, chunk, left, size = answer.body.size()] {
        while (*left > 0 && socket->bytesToWrite() < 4 * chunk.size()) {
            socket->write(chunk);
            *left -= size;
            // Counts body bytes only, without the chunk framing.
            _streamed += size;
            if (*left <= 0)
                socket->write("0\r\n\r\n");
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

void FakeServer::trickle(QTcpSocket *socket, const FakeAnswer &answer) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + answer.contentType +
                  "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n");
    // As the socket's child, the timer dies with the connection.
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket,
            [socket, timer, body = answer.body, sent = 0]() mutable {
                // The first byte waits one interval too: 3 bytes at 100 ms end at about 300 ms.
                socket->write(body.mid(sent++, 1));
                if (sent >= body.size())
                    timer->stop();
            });
    timer->start(answer.delayMs);
}

void FakeServer::releaseHeld() {
    // The list is emptied before any answer goes out, so one held meanwhile waits for the next
    // release.
    const QList<std::function<void()>> held = std::exchange(_held, {});
    for (const std::function<void()> &respond : held)
        respond();
}

void FakeServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    ++_answersSent;
}
