#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A loopback relay in front of a server that loses one answer on its way
// back: the request whose request line names the path it was told reaches the
// server whole, and the client's connection is cut as the answer comes, as
// when the network breaks after a request was sent. Every other exchange
// passes unchanged.
class LostAnswerRelay : public QObject {
    Q_OBJECT
public:
    // Relays to the server at "http://127.0.0.1:<port>" (`serverUrl`).
    explicit LostAnswerRelay(const QString &serverUrl, QObject *parent = nullptr);

    // Listens on a free loopback port; false when it cannot.
    bool listen();
    // "http://127.0.0.1:<port>" of the relay.
    QString url() const;
    // The answer to the next request for `path` ("/api/v1/invoices/create") is lost.
    void loseNextAnswerTo(const QByteArray &path) { _path = path; }
    // How many answers were lost so far.
    int lost() const { return _lost; }

private:
    void relay(QTcpSocket *client);

    QTcpServer _listener;
    quint16 _serverPort = 0;
    QByteArray _path;
    int _lost = 0;
};
