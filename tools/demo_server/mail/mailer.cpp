/*
 * Sends the account e-mails on a thread of its own, so that callers do not wait for the mail
 * server. Mailer::send queues a call to the worker, which takes the messages in order, one at a
 * time. What cannot be sent, or has no mail server to go through, is kept in the outbox. The queue
 * and its flag are touched on the worker's thread alone, so they need no lock.
 */
#include "mail/mailer.h"

#include "console_line.h"
#include "mail/outbox.h"

#include <QDateTime>
#include <QDir>
#include <QPointer>

#include <deque>

namespace {
void say(const QString &line) {
    consoleLine(line);
}
} // namespace

// Lives on the mailer's thread: one message at a time through the mail server.
class Mailer::Worker : public QObject {
public:
    explicit Worker(const Settings &settings)
        : _settings(settings) {}

    void take(const MailMessage &message) {
        // Checked before queueing, because toEml writes both addresses into the headers unchanged.
        if (!AccountMail::isSendable(message.to) || !AccountMail::isSendable(_settings.from)) {
            say(QStringLiteral("a %1 e-mail has an address that cannot be written; not sent")
                    .arg(message.kind));
            return;
        }
        _queue.push_back(message);
        // While one is being sent, the finished handler calls next() and so reaches this message.
        if (!_sending)
            next();
    }

private:
    void next() {
        if (_queue.empty())
            return;
        const MailMessage message = _queue.front();
        _queue.pop_front();
        const QByteArray eml =
            AccountMail::toEml(message, _settings.from, QDateTime::currentDateTimeUtc());
        if (!_settings.smtp.isSet()) {
            // Nothing is pending here, so _sending stays false and next() goes on until the queue
            // is empty.
            keep(message, eml);
            return next();
        }
        _sending = true;
        auto *client = new SmtpClient(_settings.smtp, this);
        connect(client, &SmtpClient::finished, this,
                [this, client, message, eml](bool sent, const QString &error) {
                    // The client is still emitting this signal, so it may not be deleted directly.
                    client->deleteLater();
                    _sending = false;
                    if (sent) {
                        say(QStringLiteral("sent a %1 e-mail through %2")
                                .arg(message.kind, _settings.smtp.host));
                    } else {
                        say(QStringLiteral("could not send a %1 e-mail through %2: %3")
                                .arg(message.kind, _settings.smtp.host, error));
                        keep(message, eml);
                    }
                    next();
                });
        client->send(_settings.from, message.to, eml);
    }

    void keep(const MailMessage &message, const QByteArray &eml) {
        QString error;
        const auto path =
            Outbox(_settings.outbox)
                .put(eml, message.kind, message.to, QDateTime::currentDateTimeUtc(), &error);
        if (path)
            say(QStringLiteral("a %1 e-mail is in %2").arg(message.kind, *path));
        else
            say(QStringLiteral("could not keep a %1 e-mail in %2: %3")
                    .arg(message.kind, _settings.outbox, error));
    }

    Settings _settings;
    std::deque<MailMessage> _queue;
    bool _sending = false;
};

namespace {
Mailer::Settings withOutbox(Mailer::Settings settings, std::unique_ptr<QTemporaryDir> *temporary) {
    // A temporary outbox lasts as long as the mailer: QTemporaryDir removes its directory when
    // destroyed.
    if (settings.outbox.isEmpty()) {
        *temporary = std::make_unique<QTemporaryDir>(
            QDir::temp().filePath(QStringLiteral("kelo-demo-server-outbox-XXXXXX")));
        settings.outbox = (*temporary)->path();
    }
    return settings;
}
} // namespace

// The initializer of _settings fills _temporary, so the class must declare _temporary before
// _settings. The worker has no parent, since an object with one cannot change threads; the
// thread's end deletes it.
Mailer::Mailer(Settings settings)
    : _settings(withOutbox(std::move(settings), &_temporary))
    , _worker(new Worker(_settings)) {
    _worker->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _worker, &QObject::deleteLater);
    _thread.start();
}

Mailer::~Mailer() {
    // A QThread must not be destroyed while it runs, so the destructor waits for its end.
    _thread.quit();
    _thread.wait();
}

void Mailer::send(const MailMessage &message) {
    // The message is captured by value, as the caller's may be gone when the worker runs. Failures
    // reach the console, not the caller.
    QMetaObject::invokeMethod(
        _worker, [worker = _worker, message] { worker->take(message); }, Qt::QueuedConnection);
}
