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
    QHostAddress listen{QHostAddress::LocalHost};
    quint16 port = 0;
    QString data;
    QString seed;
    bool demo = false;
    std::chrono::seconds tokenLifetime{300};
    // How long a connection may stay idle, or take to send a request or to
    // read an answer, before it is closed.
    std::chrono::seconds connectionTimeout{60};
    QString companyMode;
    QList<QHostAddress> trustedProxies;
    QString accessLog = QStringLiteral("-");
    // The PostgreSQL password, kept off the command line: from the environment
    // (KELO_DATABASE_PASSWORD) or a file (--database-password-file).
    QString databasePassword;

    // The options of `arguments` (the program's name first); nothing (and
    // `error`) when one is wrong. --help and --version end the program.
    static std::optional<ServerOptions> read(const QStringList &arguments, QString *error);
};
