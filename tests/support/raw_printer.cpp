/*
 * Gathers the bytes of each connection in a buffer of its own and files them as one job when the
 * connection ends, so jobs() and pulses() lag behind a sender that is still connected.
 */
#include "raw_printer.h"

#include <QTcpSocket>

RawPrinter::RawPrinter() {
    // No port is given, so the system picks a free one, which port() tells.
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = _server.nextPendingConnection()) {
            auto *received = new QByteArray;
            connect(socket, &QTcpSocket::readyRead, socket,
                    [socket, received] { received->append(socket->readAll()); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket, received] {
                // Takes the bytes that arrived without a readyRead handled before the end.
                if (socket->isOpen())
                    received->append(socket->readAll());
                _jobs.append(*received);
                delete received;
                socket->deleteLater();
            });
        }
    });
}

int RawPrinter::pulses() const {
    int count = 0;
    for (const QByteArray &job : _jobs)
        count += int(job.count(QByteArrayLiteral("\x1bp")));
    return count;
}
