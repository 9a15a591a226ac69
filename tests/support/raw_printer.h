#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

// A receipt printer's raw port on loopback: it takes connections and keeps
// the bytes each one sent, as the cash drawer's pulse reaches a printer.
class RawPrinter : public QObject {
    Q_OBJECT
public:
    RawPrinter();

    quint16 port() const { return _server.serverPort(); }
    // The bytes of each connection that has ended, in the order they ended.
    const QList<QByteArray> &jobs() const { return _jobs; }
    // How many drawer pulses ("ESC p") the ended connections carried.
    int pulses() const;
    // Stops listening: a connection is then refused.
    void close() { _server.close(); }

private:
    QTcpServer _server;
    QList<QByteArray> _jobs;
};
