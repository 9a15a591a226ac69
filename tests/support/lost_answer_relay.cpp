/*
 * Passes bytes between each client and its own server connection, and cuts the client off when the
 * answer to a chosen request arrives. The request is still forwarded, so the server has acted on
 * it although the client sees a failure.
 */
#include "lost_answer_relay.h"

#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

LostAnswerRelay::LostAnswerRelay(const QString &serverUrl, QObject *parent)
    : QObject(parent)
    , _serverPort(quint16(QUrl(serverUrl).port())) {
    connect(&_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = _listener.nextPendingConnection())
            relay(client);
    });
}

bool LostAnswerRelay::listen() {
    return _listener.listen(QHostAddress::LocalHost, 0);
}

QString LostAnswerRelay::url() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(_listener.serverPort());
}

void LostAnswerRelay::relay(QTcpSocket *client) {
    // Owned by the client socket, so deleting the client frees both ends.
    auto *server = new QTcpSocket(client);
    // Whether the answer coming on this connection is the one to lose.
    auto losing = std::make_shared<bool>(false);
    connect(client, &QTcpSocket::readyRead, server, [this, client, server, losing] {
        const QByteArray sent = client->readAll();
        // The spaces delimit the target in the request line, so a longer path or one with a query
        // doesn't match.
        if (!_path.isEmpty() && sent.contains(" " + _path + " ")) {
            *losing = true;
            _path.clear();
        }
        server->write(sent); // buffered until connected
    });
    connect(server, &QTcpSocket::readyRead, client, [this, client, server, losing] {
        const QByteArray answer = server->readAll();
        if (*losing) {
            ++_lost;
            client->abort();
            client->deleteLater();
            return;
        }
        client->write(answer);
    });
    // disconnectFromHost() sends what is still buffered before closing, so the end of an answer
    // isn't cut.
    connect(server, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
    connect(client, &QTcpSocket::disconnected, client, [client, server] {
        server->abort();
        client->deleteLater();
    });
    server->connectToHost(QHostAddress::LocalHost, _serverPort);
}
