/*
 * Follows one client connection alongside the HTTP server. Arriving bytes are peeked at to find
 * where each head and body ends, so an oversized request is refused on its head or running size.
 * Whole requests come in through take(), wait in a queue and are dispatched one at a time, so
 * answers leave in the order the requests came. A single-shot timer, rearmed on reads, writes and
 * changes of state, drops a client that keeps the server waiting.
 */
#include "http/connection.h"

#include "contract/shared/limits.h"

#include <QTcpSocket>

#include <algorithm>

namespace {
using namespace std::chrono_literals;

// How long a refused client may go on sending before the connection ends.
constexpr auto drainTime = 5s;

// The value of the header `name` in a request head, or an empty one.
QByteArray headerValue(const QByteArray &head, const QByteArray &name) {
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // Splitting on '\n' leaves a '\r' at the end of each line, which trimmed() removes from
        // the value. The first matching line wins.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QByteArray reasonPhrase(int status) {
    static const QHash<int, QByteArray> phrases{
        {200, "OK"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {406, "Not Acceptable"},
        {409, "Conflict"},
        {413, "Payload Too Large"},
        {422, "Unprocessable Entity"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {503, "Service Unavailable"},
    };
    // A status outside the table is still sent, with the placeholder phrase "Status".
    return phrases.value(status, "Status");
}
} // namespace

Connection::Connection(QTcpSocket *socket, std::chrono::milliseconds timeout, Dispatch dispatch)
    : QObject(socket)
    , _socket(socket)
    , _timeout(timeout)
    , _dispatch(std::move(dispatch)) {
    _lastActivity.start();
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &Connection::expire);
    // Connected before the HTTP server connects its own, so it reads first.
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        // The HTTP server reads all that arrived after this, so what is
        // available now is what came since the last time.
        follow(_socket->peek(_socket->bytesAvailable()));
        _lastActivity.restart();
        rearm();
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        _lastActivity.restart();
        rearm();
    });
    // Armed from the start, so that a client which connects and sends nothing is dropped too.
    rearm();
}

Connection *Connection::of(QTcpSocket *socket) {
    return socket->findChild<Connection *>(QString(), Qt::FindDirectChildrenOnly);
}

void Connection::refuse(int status, const char *reason, const QByteArray &text) {
    // Set first: it ends the loop in follow() and keeps rearm() from starting the timer again.
    _reading.refused = true;
    _requestStarted.invalidate();
    _timer.stop();
    // The HTTP server sees nothing more of this connection.
    QObject::disconnect(_socket, &QTcpSocket::readyRead, nullptr, nullptr);
    connect(_socket, &QTcpSocket::readyRead, _socket, [socket = _socket] { socket->readAll(); });
    // Inside a transaction the bytes read would be kept for a rollback; committing lets readAll()
    // really discard them.
    if (_socket->isTransactionStarted())
        _socket->commitTransaction();
    _socket->readAll();
    _socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                   "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                   QByteArray::number(text.size()) + "\r\nConnection: close\r\n\r\n" + text);
    // The client reads the answer once it has sent what it was sending; one
    // that goes on sending is cut off.
    QTimer::singleShot(drainTime, _socket, [socket = _socket] { socket->abort(); });
}

void Connection::follow(const QByteArray &data) {
    // Lets a request spread over several reads keep the start time of its first byte.
    const bool before = _reading.inPart();
    qsizetype at = 0;
    while (at < data.size() && !_reading.refused) {
        if (_reading.bodyLeft > 0) {
            // With 10 bytes of body left and 25 arrived, 10 are taken and the other 15 are read as
            // the next head.
            const qint64 taken = std::min<qint64>(_reading.bodyLeft, data.size() - at);
            _reading.bodyLeft -= taken;
            at += taken;
            continue;
        }
        if (_reading.chunked) {
            _reading.chunkedBytes += data.size() - at;
            // The last five bytes are kept across reads, so an end mark split as "0\r\n" and
            // "\r\n" is still recognised.
            _reading.tail = (_reading.tail + data.mid(at)).right(5);
            at = data.size();
            if (_reading.chunkedBytes > Limits::maxBodyBytes)
                refuse(413, "Payload Too Large", "The request is too large for this server.");
            else if (_reading.tail == "0\r\n\r\n")
                _reading = Reading{};
            continue;
        }
        const qsizetype start = _reading.head.size();
        _reading.head += data.mid(at);
        const qsizetype end = _reading.head.indexOf("\r\n\r\n");
        // An unfinished head is measured as well, so one that never ends cannot grow the buffer
        // past the limit.
        if ((end < 0 ? _reading.head.size() : end) > Limits::maxHeaderBytes) {
            refuse(431, "Request Header Fields Too Large",
                   "The request's header is too large for this server.");
            continue;
        }
        if (end < 0) {
            at = data.size();
            continue;
        }
        // Only the bytes new in this read count: with 52 held before and the blank line found at
        // 50, 50 + 4 - 52 = 2 are consumed.
        at += end + 4 - start;
        const QByteArray head = _reading.head.left(end);
        _reading.head.clear();
        bool whole = false;
        // A missing or malformed length leaves `whole` false, and the request is then taken to
        // have no body unless it is chunked.
        const qint64 length = headerValue(head, "content-length").toLongLong(&whole);
        if (whole && length > Limits::maxBodyBytes) {
            refuse(413, "Payload Too Large", "The request is too large for this server.");
        } else if (headerValue(head, "transfer-encoding").toLower().contains("chunked")) {
            _reading.chunked = true;
        } else if (whole && length > 0) {
            _reading.bodyLeft = length;
        }
    }
    // A request must arrive whole within the time-out from its first byte,
    // however slowly its bytes trickle in.
    if (!_reading.inPart())
        _requestStarted.invalidate();
    else if (!before || !_requestStarted.isValid())
        _requestStarted.start();
}

void Connection::take(ReceivedRequest request) {
    const bool close = request.closesConnection();
    _waiting.push_back({std::move(request), close});
    startNext();
}

void Connection::startNext() {
    // Once a request that closes the connection has started, those queued behind it are not.
    if (_working || _waiting.empty() || _closing) {
        rearm();
        return;
    }
    Waiting next = std::move(_waiting.front());
    _waiting.pop_front();
    _working = true;
    _closing = next.close;
    rearm();
    // Comes last because the handler may call answer() before returning, which needs `_working`
    // and `_closing` already set.
    _dispatch(this, next.request);
}

void Connection::answer(const Reply &reply) {
    // With no request at work there is nothing to answer, so a second answer to the same request
    // is ignored.
    if (!_working)
        return;
    _working = false;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                      reasonPhrase(reply.status) + "\r\nContent-Type: " + reply.contentType +
                      "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (reply.status == 503)
        head += "Retry-After: 1\r\n";
    if (_closing)
        head += "Connection: close\r\n";
    _socket->write(head + "\r\n" + reply.body);
    // The client's idle time counts from the answer, not from its last byte before the server
    // began working.
    _lastActivity.restart();
    if (_closing) {
        // What was written still goes out before the connection closes.
        _waiting.clear();
        _socket->disconnectFromHost();
        return;
    }
    startNext();
}

bool Connection::isIdle() const {
    return !_working && _waiting.empty() && !_reading.inPart() && _socket->bytesToWrite() == 0;
}

void Connection::drop() {
    // Closes at once and discards unsent output, unlike the disconnectFromHost() in answer().
    _socket->abort();
}

void Connection::rearm() {
    if (_reading.refused)
        return;
    // The server's own time is not the client's.
    if (_working && _socket->bytesToWrite() == 0) {
        _timer.stop();
        return;
    }
    const qint64 since = _reading.inPart() && _requestStarted.isValid() ? _requestStarted.elapsed()
                                                                        : _lastActivity.elapsed();
    // With a time-out of 30000 ms and 12000 ms gone, 18000 remain; once overdue, the timer fires
    // on the next turn of the event loop.
    _timer.start(std::max<qint64>(0, _timeout.count() - since));
}

void Connection::expire() {
    // The same test as in rearm(): a request still being worked on is not cut off for the server's
    // slowness.
    if (_working && _socket->bytesToWrite() == 0)
        return;
    drop();
}
