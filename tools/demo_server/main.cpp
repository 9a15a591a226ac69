// kelo-demo-server: the shop's REST server as the client expects it. A new
// database starts as an empty shop with one administrator; --demo gives it the
// sample data of a small café in Quito instead. See --help.
#include "console_line.h"
#include "http/access_log.h"
#include "http/database_sessions.h"
#include "http/database_throttle_counts.h"
#include "http/password_hash.h"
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
#include "store/rows/company_row.h"
#include "store/store.h"
#include "store_opening.h"

#include <QGuiApplication>
#include <QHostAddress>

#include <chrono>
#include <cstdio>

namespace {
// A start that a start again cannot mend (a wrong option, a new shop without
// its password) ends with EX_CONFIG, which the service's unit does not restart.
constexpr int badConfiguration = 78;

int fail(const QString &message, int code = 1) {
    consoleLine(message);
    return code;
}

void tellNewShop(const QString &code) {
    consoleLine(QStringLiteral("a new shop; sign in as admin. Its company code, which the tills "
                               "type to register and to find this server, is %1.")
                    .arg(code));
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
        *error = QStringLiteral("a new shop needs its administrator's password: run the "
                                "server once with --set-admin-password on a terminal, or set "
                                "KELO_ADMIN_PASSWORD (or use --demo for the sample shop).");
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

// The warning Qt gives, while it starts, that the environment names no runtime
// folder: it looks there for a sandbox's marker, which a service has no use
// for, so a service's journal would show the warning at every start.
bool isRuntimeFolderWarning(const QString &message) {
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}
QtMessageHandler passedOn = nullptr;

// The tasks that end once done: the shop's company code, and a new shop made
// with its administrator's password before the service's first start.
int companyCode(const ServerOptions &options, const StoreStart &start) {
    StoreStart existing = start;
    existing.adminPassword = [&options](QString *error) -> std::optional<QString> {
        *error = QStringLiteral("there is no shop in %1 yet.").arg(options.data);
        return std::nullopt;
    };
    QString error;
    const auto store = openStore(existing, &error);
    if (!store)
        return fail(error);
    std::printf("%s\n", qPrintable(CompanyRow(store->company()).companyCode()));
    return 0;
}

int newShop(const StoreStart &start) {
    bool asked = false;
    StoreStart made = start;
    made.adminPassword = [&asked, &start](QString *error) {
        asked = true;
        return start.adminPassword(error);
    };
    QString error;
    QString code;
    const auto store = openStore(made, &error, &code);
    if (!store)
        return fail(error);
    if (!asked)
        return fail(QStringLiteral("the shop exists already; its administrator changes the "
                                   "password in the program."));
    tellNewShop(code);
    return 0;
}

// The tests sign in to the sample shop hundreds of times: they may lower the
// cost of its password hashes with this variable. Never a shop's: honoured
// with --demo only, and said at every start.
const char *const testCostVariable = "KELO_TEST_PASSWORD_ROUNDS";

bool lowerCostForTests(const ServerOptions &options, QString *error) {
    if (!qEnvironmentVariableIsSet(testCostVariable))
        return true;
    bool number = false;
    const int rounds = qEnvironmentVariable(testCostVariable).toInt(&number);
    if (!options.demo || !number || rounds < 1 || rounds > PasswordHash::iterations) {
        *error = QStringLiteral("%1 is for the tests' sample shop (--demo) only, and takes a "
                                "number of rounds from 1 to %2.")
                     .arg(QString::fromLatin1(testCostVariable))
                     .arg(PasswordHash::iterations);
        return false;
    }
    PasswordHash::setCostForTests(rounds);
    consoleLine(QStringLiteral("password hashes are made at %1 rounds (%2), for tests only.")
                    .arg(rounds)
                    .arg(QString::fromLatin1(testCostVariable)));
    return true;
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
    passedOn = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!isRuntimeFolderWarning(message))
                passedOn(type, context, message);
        });
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(passedOn);
    QCoreApplication::setApplicationName(QStringLiteral("kelo-demo-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELO_VERSION));

    QString error;
    const auto options = ServerOptions::read(app.arguments(), &error);
    if (!options || !lowerCostForTests(*options, &error))
        return fail(error, badConfiguration);

    bool withoutPassword = false;
    const StoreStart start{options->data, options->databasePassword, options->seed, options->demo,
                           [&withoutPassword](QString *error) {
                               auto password = adminPassword(error);
                               withoutPassword = !password;
                               return password;
                           }};
    if (options->task == ServerOptions::Task::ShowCompanyCode)
        return companyCode(*options, start);
    if (options->task == ServerOptions::Task::SetAdminPassword)
        return newShop(start);
    QString newShopCode;
    const auto opened = openStore(start, &error, &newShopCode);
    if (!opened)
        return fail(error, withoutPassword ? badConfiguration : 1);
    Store &store = *opened;
    store.setWriteWait(options->writeWait);
    if (!newShopCode.isEmpty())
        tellNewShop(newShopCode);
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
