/*
 * Takes in new connections and keeps their number within the process's descriptors.
 * incomingConnection() wraps each descriptor in a socket, makes room if the limit is reached, and
 * then attaches a Connection before queueing the socket for the HTTP server. closeLongestIdle()
 * makes that room, and also serves when accepting itself fails, after which a timer resumes it.
 * Both the count and the search for an idle connection go over _sockets, which a socket leaves
 * when it is destroyed.
 */
#include "http/guarded_listener.h"

#include <QTcpSocket>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {
using namespace std::chrono_literals;

// Descriptors kept for the database files and connections, the log and the
// process's own.
constexpr int reserved = 64;
// How soon accepting starts again after the system ran out of descriptors.
constexpr auto retryAccepting = 100ms;
} // namespace

GuardedListener::GuardedListener(std::chrono::milliseconds timeout, Connection::Dispatch dispatch,
                                 QObject *parent)
    : QTcpServer(parent)
    , _timeout(timeout)
    , _dispatch(std::move(dispatch))
    , _limit(connectionLimit()) {
    _resume.setSingleShot(true);
    _resume.setInterval(retryAccepting);
    connect(&_resume, &QTimer::timeout, this, &QTcpServer::resumeAccepting);
    // Out of descriptors, the server stops accepting until told to go on.
    connect(this, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        // Dropping an idle connection gives a descriptor back. The pause before accepting again
        // keeps a lasting shortage from becoming a tight loop of errors.
        closeLongestIdle();
        _resume.start();
    });
}

int GuardedListener::connectionLimit() {
    // Stands where the system sets no limit, the query fails or the platform is not Unix.
    int descriptors = 1024;
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        descriptors = int(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
#endif
    // A limit of 1024 leaves 960 connections. The cap of 1 << 20 above keeps the value within int,
    // and very low limits still leave 8.
    return std::max(8, descriptors - reserved);
}

void GuardedListener::incomingConnection(qintptr descriptor) {
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Sockets that are closing stay in _sockets until destroyed, so only connected ones are
    // counted.
    const auto open = std::count_if(_sockets.cbegin(), _sockets.cend(), [](QTcpSocket *other) {
        return other->state() == QAbstractSocket::ConnectedState;
    });
    if (open >= _limit && !closeLongestIdle()) {
        // The refused socket gets no Connection and never joins _sockets. Content-Length must
        // match the body: 23 characters and the line feed make 24.
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; "
                      "charset=utf-8\r\nContent-Length: 24\r\nRetry-After: 1\r\nConnection: "
                      "close\r\n\r\nThe server is too busy.\n");
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        return;
    }
    _sockets.append(socket);
    // By now the socket is being destroyed, so its pointer is only compared, never followed.
    connect(socket, &QObject::destroyed, this, [this, socket] { _sockets.removeOne(socket); });
    // Made before the HTTP server takes the socket, so it reads first.
    new Connection(socket, _timeout, _dispatch);
    addPendingConnection(socket);
}

bool GuardedListener::closeLongestIdle() {
    Connection *longest = nullptr;
    for (QTcpSocket *socket : std::as_const(_sockets)) {
        Connection *connection = Connection::of(socket);
        // Connections with a request or an answer under way are passed over, however old. Of two
        // idle equally long, the earlier in the list is taken.
        if (connection && socket->state() == QAbstractSocket::ConnectedState &&
            connection->isIdle() && (!longest || connection->idleTime() > longest->idleTime()))
            longest = connection;
    }
    if (!longest)
        return false;
    longest->drop();
    return true;
}
