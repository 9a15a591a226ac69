#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>

class QSslSocket;
class QTimer;

// Where the server's e-mails go when it has a mail server: host, port and
// whether the connection turns to TLS (STARTTLS) before anything else is said;
// a user and password when the mail server wants a sign-in.
struct SmtpSettings {
    QString host;
    quint16 port = 587;
    bool startTls = true;
    QString user;
    QString password;

    bool isSet() const { return !host.isEmpty(); }
};

// Sends one message through a mail server, then ends. The sign-in (AUTH PLAIN)
// is only ever sent over TLS: a mail server that needs one without STARTTLS
// gets nothing. A step the mail server does not answer within `stepLimit`
// fails the sending.
class SmtpClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds stepLimit{30000};

    SmtpClient(SmtpSettings settings, QObject *parent = nullptr);

    // `eml` is the whole message (CRLF line ends) from `from` to `to`.
    void send(const QString &from, const QString &to, const QByteArray &eml);

Q_SIGNALS:
    // Once: whether the mail server took the message, and why not.
    void finished(bool sent, const QString &error);

private:
    enum class Step { greeting, hello, startTls, helloAgain, auth, from, to, data, body, quit };

    void readReplies();
    void answered(int code, const QByteArray &text);
    void say(const QByteArray &line, Step next);
    void afterHello(const QByteArray &text);
    void sendFrom();
    void end(bool sent, const QString &error);

    SmtpSettings _settings;
    QSslSocket *_socket;
    QTimer *_limit;
    Step _step = Step::greeting;
    QByteArray _buffer;
    QByteArray _reply; // the lines of a reply read so far
    QString _from;
    QString _to;
    QByteArray _eml;
    bool _done = false;
};
