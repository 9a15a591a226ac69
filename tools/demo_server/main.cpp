// kelo-demo-server: the shop's REST server as the client expects it, with the
// sample data of a small café in Quito, on 127.0.0.1. See --help.
#include "company_mode.h"
#include "rights.h"
#include "routes.h"
#include "sessions.h"
#include "stop_signals.h"
#include "store.h"
#include "store_opening.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHostAddress>

#include <chrono>
#include <cstdio>

namespace {
int fail(const QString &message) {
    std::fprintf(stderr, "kelo-demo-server: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[]) {
    // The printed documents need fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelo-demo-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A local stand-in for the KELO POS REST server, with the sample data of a small café in "
        "Quito. It listens on 127.0.0.1 and prints its address (http://127.0.0.1:PORT) as the "
        "first line of its output."));
    parser.addHelpOption();
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("The port to listen on; 0 (the default) takes any free port."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral(
            "Keeps the data in the SQLite database <file> across restarts (made from the seed "
            "when it does not exist; every change is committed before it is answered), or in "
            "the PostgreSQL database of a connection such as "
            "postgresql://user:password@host:5432/name (made from the seed when empty). Without "
            "it the data lives in memory only."),
        QStringLiteral("file"));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Fills a new database from <file> instead of the built-in sample shop "
                       "(tools/demo_server/seed/demo_seed.json)."),
        QStringLiteral("file"));
    const QCommandLineOption tokenLifetime(
        QStringLiteral("token-lifetime"),
        QStringLiteral(
            "Seconds an access token stays valid (default 300); the client then renews it "
            "with its refresh token, which lasts 12 hours."),
        QStringLiteral("seconds"), QStringLiteral("300"));
    const QCommandLineOption companyMode(
        QStringLiteral("company-mode"),
        QStringLiteral("Puts the company in an operating mode before serving: plain, erp (the "
                       "ERP web service) or billing (electronic billing)."),
        QStringLiteral("mode"));
    const QCommandLineOption connectionTimeout(
        QStringLiteral("connection-timeout"),
        QStringLiteral("Seconds a connection may stay idle, or take to send a request or to read "
                       "an answer, before the server closes it (default 60)."),
        QStringLiteral("seconds"), QStringLiteral("60"));
    parser.addOptions({port, data, seed, tokenLifetime, companyMode, connectionTimeout});
    parser.process(app);

    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535)
        return fail(QStringLiteral("--port takes a number from 0 to 65535."));
    const int lifetime = parser.value(tokenLifetime).toInt(&ok);
    if (!ok || lifetime < 1)
        return fail(QStringLiteral("--token-lifetime takes a number of seconds from 1 up."));
    const int timeout = parser.value(connectionTimeout).toInt(&ok);
    if (!ok || timeout < 1)
        return fail(QStringLiteral("--connection-timeout takes a number of seconds from 1 up."));

    QString error;
    const auto opened = openStore(parser.value(data), parser.value(seed), &error);
    if (!opened)
        return fail(error);
    Store &store = *opened;
    if (parser.isSet(companyMode) && !setCompanyMode(store, parser.value(companyMode), &error))
        return fail(error);

    Rights rights;
    if (!rights.load(&error))
        return fail(error);
    Sessions sessions(std::chrono::seconds(lifetime), std::chrono::hours(12));
    {
        ApiServer api(sessions, rights, store);
        addAllRoutes({api, store, sessions});
        if (!api.rightsCoverRoutes(&error))
            return fail(error);
        const quint16 listening =
            api.listen(QHostAddress::LocalHost, quint16(portNumber), std::chrono::seconds(timeout));
        if (listening == 0)
            return fail(QStringLiteral("cannot listen on 127.0.0.1:%1.").arg(portNumber));

        // A clean stop answers the requests at work first.
        StopSignals stopSignals;
        QObject::connect(&stopSignals, &StopSignals::stopRequested, &api, [&api] {
            api.stop(std::chrono::seconds(10), [] { QCoreApplication::quit(); });
        });
        std::printf("http://127.0.0.1:%u\n", unsigned(listening));
        std::fflush(stdout);
        app.exec();
    }
    // The workers' connections are closed: the data file holds every write,
    // and a copy of it alone is whole.
    if (!store.checkpoint(&error))
        return fail(error);
    return 0;
}
