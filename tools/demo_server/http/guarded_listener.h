#pragma once

#include "http/connection.h"

#include <QTcpServer>
#include <QTimer>

#include <chrono>

// The server's listening socket. It gives each connection a Connection, which
// guards what it reads and hands its requests to `dispatch`, and it keeps the
// connections within what the process may hold open: when the limit is
// reached, or the system has no descriptor left for a new one, the connection
// idle for longest is closed to make room, so that a crowd of idle clients
// cannot lock the tills out. With none idle, a new connection is refused.
class GuardedListener : public QTcpServer {
    Q_OBJECT
public:
    GuardedListener(std::chrono::milliseconds timeout, Connection::Dispatch dispatch,
                    QObject *parent = nullptr);

    // Connections open at most at once: what the process's descriptors allow,
    // less those its databases and files need.
    static int connectionLimit();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Closes the connection idle for longest; false when none is idle.
    bool closeLongestIdle();

    std::chrono::milliseconds _timeout;
    Connection::Dispatch _dispatch;
    int _limit;
    QList<QTcpSocket *> _sockets;
    QTimer _resume;
};
