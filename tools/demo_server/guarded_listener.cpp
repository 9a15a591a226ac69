#include "guarded_listener.h"

#include "limits.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
using namespace std::chrono_literals;

// How long a refused client may go on sending before the connection ends.
constexpr auto drainTime = 5s;

// Where the reading of one connection's stream of requests stands.
struct Reading {
    QByteArray head;      // the head read so far, when between bodies
    qint64 bodyLeft = 0;  // bytes of the current body still to come
    bool chunked = false; // the current body comes in chunks, of unknown length
    qint64 chunkedBytes = 0;
    QByteArray tail; // the last bytes of a chunked body, to see its end
    bool refused = false;
};

// The value of the header `name` in a request head, or an empty one.
QByteArray headerValue(const QByteArray &head, const QByteArray &name) {
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

void refuse(QTcpSocket *socket, Reading &reading, int status, const char *reason,
            const QByteArray &text) {
    reading.refused = true;
    // The HTTP server sees nothing more of this connection.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->readAll();
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                  "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(text.size()) + "\r\nConnection: close\r\n\r\n" + text);
    // The client reads the answer once it has sent what it was sending; one
    // that goes on sending is cut off.
    QTimer::singleShot(drainTime, socket, [socket] { socket->abort(); });
}

// Follows the requests in `data`, the bytes that arrived since the last call.
void follow(QTcpSocket *socket, Reading &reading, const QByteArray &data) {
    qsizetype at = 0;
    while (at < data.size() && !reading.refused) {
        if (reading.bodyLeft > 0) {
            const qint64 taken = std::min<qint64>(reading.bodyLeft, data.size() - at);
            reading.bodyLeft -= taken;
            at += taken;
            continue;
        }
        if (reading.chunked) {
            reading.chunkedBytes += data.size() - at;
            reading.tail = (reading.tail + data.mid(at)).right(5);
            at = data.size();
            if (reading.chunkedBytes > Limits::maxBodyBytes)
                refuse(socket, reading, 413, "Payload Too Large",
                       "The request is too large for this server.");
            else if (reading.tail == "0\r\n\r\n")
                reading = Reading{};
            continue;
        }
        const qsizetype before = reading.head.size();
        reading.head += data.mid(at);
        const qsizetype end = reading.head.indexOf("\r\n\r\n");
        if ((end < 0 ? reading.head.size() : end) > Limits::maxHeaderBytes) {
            refuse(socket, reading, 431, "Request Header Fields Too Large",
                   "The request's header is too large for this server.");
            continue;
        }
        if (end < 0) {
            at = data.size();
            continue;
        }
        at += end + 4 - before;
        const QByteArray head = reading.head.left(end);
        reading.head.clear();
        bool whole = false;
        const qint64 length = headerValue(head, "content-length").toLongLong(&whole);
        if (whole && length > Limits::maxBodyBytes) {
            refuse(socket, reading, 413, "Payload Too Large",
                   "The request is too large for this server.");
        } else if (headerValue(head, "transfer-encoding").toLower().contains("chunked")) {
            reading.chunked = true;
        } else if (whole && length > 0) {
            reading.bodyLeft = length;
        }
    }
}
} // namespace

void GuardedListener::incomingConnection(qintptr descriptor) {
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Connected before the HTTP server connects its own, so it reads first.
    watch(socket);
    addPendingConnection(socket);
}

void GuardedListener::watch(QTcpSocket *socket) {
    auto reading = std::make_shared<Reading>();
    connect(socket, &QTcpSocket::readyRead, socket, [socket, reading] {
        // The HTTP server reads all that arrived after this, so what is
        // available now is what came since the last time.
        follow(socket, *reading, socket->peek(socket->bytesAvailable()));
    });
}
