#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

// One running program per user and profile folder. The first start listens on
// a local socket named after both; a later start hands its message (the link
// it was given, or nothing) to the running program and ends. The socket is
// the user's own: in the user's private runtime folder, or, on Windows, a pipe
// only the user may open. A message is one line of UTF-8 of at most
// maxMessage bytes; the running program answers "ok" once it has it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxMessage = 8192;
    static constexpr std::chrono::milliseconds handOverWait{5000};

    // The socket of the program started with the profile folder `profileFolder`.
    static QString socketName(const QString &profileFolder);

    explicit SingleInstance(QString name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Hands `message` to the running program; true once it has taken it. Blocks
    // for at most about `wait`: call it before the window shows.
    bool handOver(const QString &message, std::chrono::milliseconds wait = handOverWait) const;
    // Listens for later starts, taking over a socket that no program answers
    // on any more. False when the socket cannot be had.
    bool listen();
    bool isListening() const;
    QString name() const { return _name; }

Q_SIGNALS:
    // A later start's message (empty when it was given no link).
    void received(const QString &message);

private:
    void take(QLocalSocket *socket);

    QString _name;
    QLocalServer *_server;
};
