#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// How the server is started: its command line, and the configuration file it
// may name (--config), whose "name = value" lines take the options' long names
// ("data = /srv/kelo/shop.db", "demo = true", "trusted-proxy = 127.0.0.1").
// An option given on the command line wins over the file.
struct ServerOptions {
    // What the server is started for: to serve, or to do one thing with the
    // shop's data and end.
    enum class Task { Serve, ShowCompanyCode, SetAdminPassword };
    Task task = Task::Serve;
    QHostAddress listen{QHostAddress::LocalHost};
    quint16 port = 0;
    QString data;
    QString seed;
    bool demo = false;
    std::chrono::seconds tokenLifetime{300};
    // How long a connection may stay idle, or take to send a request or to
    // read an answer, before it is closed.
    std::chrono::seconds connectionTimeout{60};
    // How long a write waits for the database's write lock before it is
    // answered 503 (Database::Place::writeWait).
    std::chrono::seconds writeWait{5};
    QString companyMode;
    QList<QHostAddress> trustedProxies;
    QString accessLog = QStringLiteral("-");
    // The PostgreSQL password, kept off the command line: from the environment
    // (KELO_DATABASE_PASSWORD) or a file (--database-password-file).
    QString databasePassword;
    // The account e-mails: the sender, the address the tills reach the server
    // at (for the https form of the links), the mail server (its password from
    // KELO_SMTP_PASSWORD or --smtp-password-file, never the command line) and
    // the outbox folder used without one (by default "outbox" beside the
    // SQLite file, else in the server's data folder; empty for data in memory).
    QString mailFrom = QStringLiteral("kelo-pos@localhost");
    QString publicAddress;
    QString smtpHost;
    quint16 smtpPort = 587;
    bool smtpStartTls = true;
    QString smtpUser;
    QString smtpPassword;
    QString outbox;

    // The options of `arguments` (the program's name first); nothing (and
    // `error`) when one is wrong. --help and --version end the program.
    static std::optional<ServerOptions> read(const QStringList &arguments, QString *error);
};
