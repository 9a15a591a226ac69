#pragma once

#include <QTcpServer>

class QTcpSocket;

// The server's listening socket. It reads the head of every request before
// the HTTP server does and refuses a body longer than Limits::maxBodyBytes
// (413) or a head longer than Limits::maxHeaderBytes (431) as soon as the
// head says so, without reading the body: the HTTP server would otherwise
// keep the whole body in memory before a handler could refuse it, and parse
// it while every other client waits.
class GuardedListener : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    static void watch(QTcpSocket *socket);
};
