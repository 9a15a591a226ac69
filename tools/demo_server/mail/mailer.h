#pragma once

#include "mail/account_mail.h"
#include "mail/smtp_client.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

// Sends the server's e-mails on a thread of its own, so that a slow mail
// server stalls no request: through the mail server when one is set, else
// into the outbox folder. A message the mail server does not take goes to the
// outbox too, so none is lost; each outcome is one line on the standard error.
class Mailer {
public:
    struct Settings {
        QString from;          // the sender's address
        QString publicAddress; // "https://shop.example"; empty when unknown
        SmtpSettings smtp;     // none: the outbox
        QString outbox;        // empty: a temporary folder that goes with the mailer
    };

    explicit Mailer(Settings settings);
    // Waits for the message being written or sent, not for those queued.
    ~Mailer();
    Mailer(const Mailer &) = delete;
    Mailer &operator=(const Mailer &) = delete;

    const Settings &settings() const { return _settings; }

    // From any thread; returns at once.
    void send(const MailMessage &message);

private:
    class Worker;

    std::unique_ptr<QTemporaryDir> _temporary;
    Settings _settings;
    QThread _thread;
    Worker *_worker;
};
