/*
 * Holds the client's side of an SMTP talk for one message, driven by the socket's signals. send()
 * connects, readReplies() cuts the incoming bytes into whole replies, and answered() checks each
 * code against the waiting step and says the next command. Success and failure both go through
 * end(), which reports once. An object serves one message, since neither _step nor _done is ever
 * set back.
 */
#include "mail/smtp_client.h"

#include <QHostInfo>
#include <QSslSocket>
#include <QTimer>

namespace {
// Lines that start with "." are doubled, so the message cannot end early.
QByteArray dotStuffed(const QByteArray &eml) {
    // ".a\r\nb" splits into ".a\r" and "b" and comes out as "..a\r\nb\r\n".
    QByteArray out;
    out.reserve(eml.size() + 16);
    for (const QByteArray &line : eml.split('\n')) {
        if (line.startsWith('.'))
            out += '.';
        out += line + '\n';
    }
    out.chop(1); // the split added one line end too many
    // The closing "." counts only on a line of its own, so the text before it must end its line.
    if (!out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}
} // namespace

SmtpClient::SmtpClient(SmtpSettings settings, QObject *parent)
    : QObject(parent)
    , _settings(std::move(settings))
    , _socket(new QSslSocket(this))
    , _limit(new QTimer(this)) {
    _limit->setSingleShot(true);
    _limit->setInterval(stepLimit);
    connect(_limit, &QTimer::timeout, this,
            [this] { end(false, QStringLiteral("the mail server did not answer in time")); });
    connect(_socket, &QSslSocket::readyRead, this, &SmtpClient::readReplies);
    // The mail server may close the connection after QUIT, which arrives here as an error; end()
    // ignores it by then.
    connect(_socket, &QSslSocket::errorOccurred, this,
            [this] { end(false, _socket->errorString()); });
    connect(_socket, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError> &errors) { end(false, errors.value(0).errorString()); });
    // What was said before TLS no longer counts, so the greeting is said again.
    connect(_socket, &QSslSocket::encrypted, this,
            [this] { say("EHLO " + QHostInfo::localHostName().toUtf8(), Step::helloAgain); });
}

void SmtpClient::send(const QString &from, const QString &to, const QByteArray &eml) {
    _from = from;
    _to = to;
    _eml = eml;
    // Started before connecting, so the limit also covers the host lookup and the wait for the
    // greeting.
    _limit->start();
    _socket->connectToHost(_settings.host, _settings.port);
}

void SmtpClient::readReplies() {
    _buffer += _socket->readAll();
    // Keeps a line that never ends from filling the memory.
    if (_buffer.size() > 64 * 1024)
        return end(false, QStringLiteral("the mail server's reply is too long"));
    qsizetype at;
    while ((at = _buffer.indexOf('\n')) >= 0) {
        const QByteArray line = _buffer.left(at).trimmed();
        _buffer.remove(0, at + 1);
        if (line.size() < 3)
            return end(false, QStringLiteral("the mail server's reply is not understood"));
        // "250-mx" and then "250 SIZE" give one answer, code 250 with the text "mx\nSIZE\n"; a
        // bare "250" adds an empty line.
        _reply += line.mid(4) + '\n';
        // "250-…" goes on, "250 …" ends the reply.
        if (line.size() > 3 && line.at(3) == '-')
            continue;
        bool ok = false;
        const int code = line.left(3).toInt(&ok);
        // Emptied before answered() runs, so the next reply starts with no old text.
        const QByteArray text = std::exchange(_reply, QByteArray());
        if (!ok)
            return end(false, QStringLiteral("the mail server's reply is not understood"));
        answered(code, text);
        if (_done)
            return;
    }
}

void SmtpClient::say(const QByteArray &line, Step next) {
    // The step names the command now waiting for its answer, and each command gets the full time
    // limit anew.
    _step = next;
    _limit->start();
    _socket->write(line + "\r\n");
}

void SmtpClient::answered(int code, const QByteArray &text) {
    const auto refused = [&](const char *what) {
        end(false, QStringLiteral("the mail server refused %1: %2 %3")
                       .arg(QLatin1String(what))
                       .arg(code)
                       .arg(QString::fromUtf8(text).trimmed()));
    };
    switch (_step) {
    case Step::greeting:
        if (code != 220)
            return refused("the connection");
        return say("EHLO " + QHostInfo::localHostName().toUtf8(), Step::hello);
    case Step::hello:
        if (code != 250)
            return refused("EHLO");
        if (_settings.startTls)
            return say("STARTTLS", Step::startTls);
        return afterHello(text);
    case Step::startTls:
        if (code != 220)
            return refused("STARTTLS");
        // No command is sent here, so the limit is restarted by hand to cover the TLS handshake.
        // The step stays as it is until the encrypted signal says EHLO again.
        _limit->start();
        _socket->startClientEncryption();
        return;
    case Step::helloAgain:
        if (code != 250)
            return refused("EHLO");
        return afterHello(text);
    case Step::auth:
        if (code != 235)
            return refused("the sign-in");
        return sendFrom();
    case Step::from:
        if (code != 250)
            return refused("the sender");
        return say("RCPT TO:<" + _to.toUtf8() + ">", Step::to);
    case Step::to:
        // 251 means that the mail server will forward the message, which counts as accepted.
        if (code != 250 && code != 251)
            return refused("the recipient");
        return say("DATA", Step::data);
    case Step::data:
        if (code != 354)
            return refused("the message");
        _step = Step::body;
        // The whole upload and the answer to it share this one limit.
        _limit->start();
        _socket->write(dotStuffed(_eml) + ".\r\n");
        return;
    case Step::body:
        if (code != 250)
            return refused("the message");
        say("QUIT", Step::quit);
        // Taken: what the mail server says to QUIT changes nothing.
        return end(true, QString());
    case Step::quit:
        return;
    }
}

void SmtpClient::afterHello(const QByteArray &text) {
    Q_UNUSED(text)
    if (_settings.user.isEmpty())
        return sendFrom();
    // Reached unencrypted only with startTls off; otherwise the second EHLO follows the handshake.
    if (!_socket->isEncrypted())
        return end(false, QStringLiteral("the mail server wants a sign-in, which is never sent "
                                         "without TLS: turn STARTTLS on"));
    // An empty identity, the user and the password, parted by zero bytes: "a" and "b" encode as
    // "AGEAYg==".
    const QByteArray plain = '\0' + _settings.user.toUtf8() + '\0' + _settings.password.toUtf8();
    say("AUTH PLAIN " + plain.toBase64(), Step::auth);
}

void SmtpClient::sendFrom() {
    say("MAIL FROM:<" + _from.toUtf8() + ">", Step::from);
}

// _done is set before the socket is touched, because closing it can raise signals that lead back
// here. A receiver of finished() must not delete this object on the spot: readReplies() still
// reads _done afterwards.
void SmtpClient::end(bool sent, const QString &error) {
    if (_done)
        return;
    _done = true;
    _limit->stop();
    // abort() drops the connection at once, with anything unsent; disconnectFromHost() first lets
    // the waiting QUIT go out.
    if (!sent)
        _socket->abort();
    else
        _socket->disconnectFromHost();
    Q_EMIT finished(sent, error);
}
