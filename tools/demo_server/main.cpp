// kelo-demo-server: the shop's REST server as the client expects it. A new
// database starts as an empty shop with one administrator; --demo gives it the
// sample data of a small café in Quito instead. See --help.
#include "console_line.h"
#include "http/access_log.h"
#include "http/database_sessions.h"
#include "http/database_throttle_counts.h"
#include "http/rights.h"
#include "http/sign_in_throttle.h"
#include "http/stop_signals.h"
#include "mail/mailer.h"
#include "new_shop.h"
#include "password_prompt.h"
#include "resources/auth/password_rule.h"
#include "resources/company/company_mode.h"
#include "resources/routes.h"
#include "server_options.h"
#include "store/database.h"
#include "store/store.h"
#include "store_opening.h"

#include <QGuiApplication>
#include <QHostAddress>

#include <chrono>
#include <cstdio>

namespace {
int fail(const QString &message) {
    consoleLine(message);
    return 1;
}

// A new shop's administrator password: from the environment, else typed twice
// on the terminal.
std::optional<QString> adminPassword(QString *error) {
    const QString rule = PasswordRule::described();
    if (qEnvironmentVariableIsSet("KELO_ADMIN_PASSWORD")) {
        const QString password = qEnvironmentVariable("KELO_ADMIN_PASSWORD");
        if (PasswordRule::accepts(password))
            return password;
        *error = QStringLiteral("KELO_ADMIN_PASSWORD must have %1.").arg(rule);
        return std::nullopt;
    }
    const auto first =
        PasswordPrompt::ask(QStringLiteral("A new shop. Password for its administrator, admin "
                                           "(%1): ")
                                .arg(rule));
    if (!first) {
        *error = QStringLiteral("a new shop needs its administrator's password: set "
                                "KELO_ADMIN_PASSWORD or start the server on a terminal (or use "
                                "--demo for the sample shop).");
        return std::nullopt;
    }
    if (!PasswordRule::accepts(*first)) {
        *error = QStringLiteral("the password must have %1.").arg(rule);
        return std::nullopt;
    }
    if (PasswordPrompt::ask(QStringLiteral("The same password again: ")) != first) {
        *error = QStringLiteral("the two passwords differ.");
        return std::nullopt;
    }
    return first;
}

QString shownAddress(const QHostAddress &address, quint16 port) {
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    return QStringLiteral("http://%1:%2").arg(host).arg(port);
}
} // namespace

int main(int argc, char *argv[]) {
    // The printed documents need fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelo-demo-server"));

    QString error;
    const auto options = ServerOptions::read(app.arguments(), &error);
    if (!options)
        return fail(error);

    const StoreStart start{options->data, options->databasePassword, options->seed, options->demo,
                           &adminPassword};
    QString newShopCode;
    const auto opened = openStore(start, &error, &newShopCode);
    if (!opened)
        return fail(error);
    Store &store = *opened;
    if (!newShopCode.isEmpty())
        consoleLine(QStringLiteral("a new shop; sign in as admin. Its company code, which the "
                                   "tills type to register and to find this server, is %1.")
                        .arg(newShopCode));
    if (!options->companyMode.isEmpty() && !setCompanyMode(store, options->companyMode, &error))
        return fail(error);

    AccessLog log;
    if (!log.open(options->accessLog, &error))
        return fail(error);
    Rights rights;
    if (!rights.load(&error))
        return fail(error);
    // Kept in the database, so that every server of one database shares them.
    DatabaseSessions sessions(store, options->tokenLifetime, std::chrono::hours(12));
    SignInThrottle throttle(std::make_unique<DatabaseThrottleCounts>(store));
    Mailer mail({.from = options->mailFrom,
                 .publicAddress = options->publicAddress,
                 .smtp = {.host = options->smtpHost,
                          .port = options->smtpPort,
                          .startTls = options->smtpStartTls,
                          .user = options->smtpUser,
                          .password = options->smtpPassword},
                 .outbox = options->outbox});
    {
        ApiServer api(sessions, rights, store);
        api.setTrustedProxies(options->trustedProxies);
        api.setAccessLog(&log);
        addAllRoutes(api, {store, sessions, throttle, &mail});
        if (!api.rightsCoverRoutes(&error))
            return fail(error);
        const quint16 listening =
            api.listen(options->listen, options->port, options->connectionTimeout);
        if (listening == 0)
            return fail(QStringLiteral("cannot listen on %1.")
                            .arg(shownAddress(options->listen, options->port)));

        // A clean stop answers the requests at work first.
        StopSignals stopSignals;
        QObject::connect(&stopSignals, &StopSignals::stopRequested, &api, [&api] {
            api.stop(std::chrono::seconds(10), [] { QCoreApplication::quit(); });
        });
        std::printf("%s\n", qPrintable(shownAddress(options->listen, listening)));
        std::fflush(stdout);
        app.exec();
    }
    // The workers' connections are closed: the data file holds every write,
    // and a copy of it alone is whole.
    if (!store.checkpoint(&error))
        return fail(error);
    return 0;
}
