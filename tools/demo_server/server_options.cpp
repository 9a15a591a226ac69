/*
 * Turns the program's arguments, an optional INI file and two environment variables into one
 * checked ServerOptions, or into an error text. A single table of options feeds the parser, the
 * list of names a file may use and the defaults. Values are looked up by long name, on the command
 * line first, then in the file, then among the defaults, and are converted and range-checked
 * afterwards, so a file's value passes the same checks as a typed one. The first wrong value ends
 * the reading, which leaves the caller with either a full result or one message.
 */
#include "server_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
struct Option {
    QCommandLineOption option;
    bool flag = false;
};

// The first name of an entry is also its key in the configuration file and the name that read()
// looks it up by. A new entry is accepted on the command line and in the file at once, but has no
// effect until read() copies it into a field.
QList<Option> options() {
    // An empty `fallback` leaves the option with no default values at all, rather than with one
    // empty value. That is why an absent "trusted-proxy" gives an empty list to loop over.
    const auto valued = [](const char *name, const char *valueName, const QString &description,
                           const QString &fallback = {}) {
        return Option{QCommandLineOption(QLatin1String(name), description, QLatin1String(valueName),
                                         fallback)};
    };
    // The help text lists the options in this order, after --help and --version, which are added
    // first.
    return {
        valued("config", "file",
               QStringLiteral("Reads the options from <file> as well: one \"name = value\" line "
                              "each, named as below without the dashes. The command line wins.")),
        valued("listen", "address",
               QStringLiteral("The address to listen on (default 127.0.0.1, this machine only; "
                              "tills elsewhere come through a reverse proxy with TLS)."),
               QStringLiteral("127.0.0.1")),
        valued("port", "port",
               QStringLiteral("The port to listen on; 0 (the default) takes any free port."),
               QStringLiteral("0")),
        valued("data", "file",
               QStringLiteral("Keeps the data in the SQLite database <file> across restarts "
                              "(made, readable by its owner only, when it does not exist; every "
                              "change is committed before it is answered), or in the PostgreSQL "
                              "database of a connection such as "
                              "postgresql://user@host:5432/name. Without it the data lives in "
                              "memory only. A new database starts as an empty shop whose "
                              "administrator, admin, has the password of KELO_ADMIN_PASSWORD or "
                              "of the terminal's prompt.")),
        {QCommandLineOption(QStringLiteral("demo"),
                            QStringLiteral("Fills a new database with the sample data of a small "
                                           "café in Quito and its demo accounts instead.")),
         true},
        valued("seed", "file",
               QStringLiteral("Fills a new database from <file>, in the form of the sample shop "
                              "(tools/demo_server/seed/demo_seed.json).")),
        valued("token-lifetime", "seconds",
               QStringLiteral("Seconds an access token stays valid (default 300); the client "
                              "then renews it with its refresh token, which lasts 12 hours."),
               QStringLiteral("300")),
        valued("connection-timeout", "seconds",
               QStringLiteral("Seconds a connection may stay idle, or take to send a request or "
                              "to read an answer, before the server closes it (default 60)."),
               QStringLiteral("60")),
        valued("write-wait", "seconds",
               QStringLiteral("Seconds a write waits for the database's write lock (held by "
                              "another server, or a program beside this one) before it is "
                              "answered 503, to be tried again (default 5)."),
               QStringLiteral("5")),
        valued("company-mode", "mode",
               QStringLiteral("Puts the company in an operating mode before serving: plain, erp "
                              "(the ERP web service) or billing (electronic billing).")),
        valued("trusted-proxy", "address",
               QStringLiteral("Takes the client's address from the X-Forwarded-For header of "
                              "requests that come from <address>, a reverse proxy in front of "
                              "this server (may be given more than once). Without it the client "
                              "is whoever connects, and all tills behind a proxy share one "
                              "address for the throttle of wrong passwords.")),
        valued("access-log", "file",
               QStringLiteral("Writes a line per request (time, user, route, status, duration) "
                              "to <file>; \"-\" (the default) is the standard error, \"none\" "
                              "writes nothing."),
               QStringLiteral("-")),
        valued("mail-from", "address",
               QStringLiteral("The sender of the account e-mails (default kelo-pos@localhost)."),
               QStringLiteral("kelo-pos@localhost")),
        valued("public-address", "url",
               QStringLiteral("The https address the tills reach this server at, such as "
                              "https://shop.example: the account e-mails then carry their "
                              "links on it as well.")),
        valued("smtp-host", "host",
               QStringLiteral("Sends the account e-mails through the mail server <host>. "
                              "Without it they are written to the outbox folder.")),
        valued("smtp-port", "port", QStringLiteral("The mail server's port (default 587)."),
               QStringLiteral("587")),
        valued("smtp-security", "mode",
               QStringLiteral("starttls (the default): the connection turns to TLS before "
                              "anything is sent; none: it stays plain, and no sign-in is sent."),
               QStringLiteral("starttls")),
        valued("smtp-user", "name", QStringLiteral("The mail server's sign-in.")),
        valued("smtp-password-file", "file",
               QStringLiteral("Reads the mail server's password from the first line of <file>; "
                              "KELO_SMTP_PASSWORD does the same from the environment.")),
        valued("outbox", "folder",
               QStringLiteral("Where the account e-mails go, one .eml file each, when no mail "
                              "server is set (default: \"outbox\" beside the SQLite file, or in "
                              "the server's data folder for PostgreSQL; with the data in memory, "
                              "a temporary folder that goes with the server).")),
        {QCommandLineOption(QStringLiteral("show-company-code"),
                            QStringLiteral("Prints the company code of the shop in --data, which "
                                           "the tills type to register and to find this server, "
                                           "and ends.")),
         true},
        {QCommandLineOption(QStringLiteral("set-admin-password"),
                            QStringLiteral("Makes the new shop of --data with the administrator's "
                                           "password typed at the prompt, prints its company code "
                                           "and ends: the server then starts without the "
                                           "password. Run it as the user the server runs as.")),
         true},
        valued("database-password-file", "file",
               QStringLiteral("Reads the PostgreSQL password from the first line of <file> "
                              "rather than from the connection; KELO_DATABASE_PASSWORD does the "
                              "same from the environment.")),
    };
}

// The values of an option: the command line's, else the file's, else its default.
QStringList valuesOf(const QCommandLineParser &parser, const QSettings *file,
                     const QCommandLineOption &option) {
    const QString name = option.names().first();
    // The command line replaces the file's values and does not add to them: one --trusted-proxy
    // typed there drops all the proxies of the file.
    if (parser.isSet(option))
        return parser.values(option);
    if (file && file->contains(name)) {
        const QVariant value = file->value(name);
        QStringList values = value.toStringList();
        for (QString &text : values)
            text = text.trimmed();
        return values;
    }
    return option.defaultValues();
}

// The first line of the file `path` into `secret`; nothing to do without a path.
bool readSecret(const QString &path, const char *what, QString *secret, QString *error) {
    // Without a path `secret` keeps what it held, so a password already taken from the environment
    // survives; with a path the file's line replaces it, even when that line is empty.
    if (path.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the %1 password from %2: %3")
                     .arg(QLatin1String(what), path, file.errorString());
        return false;
    }
    *secret = QString::fromUtf8(file.readLine()).trimmed();
    // Trimming removes the line end, and with it any spaces around the password.
    return true;
}

// Any other text, such as "on", counts as false and raises no error.
bool isTrue(const QString &text) {
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           text == QLatin1String("1") ||
           text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}
} // namespace

// `error` must point to a string, as it is written without a null check; it is set on the paths
// that return nothing. The steps depend on their order: the file can be opened only once the
// command line is parsed, and the values can be read only once the file's keys are checked.
std::optional<ServerOptions> ServerOptions::read(const QStringList &arguments, QString *error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The REST server of a KELO POS shop. It prints its address (http://ADDRESS:PORT) as the "
        "first line of its output."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QList<Option> all = options();
    for (const Option &option : all)
        parser.addOption(option.option);
    // Not process(): its message would name the program by its build name.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // showHelp() ends the process with code 0 and does not return.
    if (parser.isSet(help))
        parser.showHelp(0);
    // The version printed is the one set on QCoreApplication, so it has to be set before this
    // call.
    if (parser.isSet(version)) {
        // The name it was started by: kelo-server as installed.
        std::printf("%s %s\n",
                    qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    // What the server is started for; these two are never read from the file.
    const QStringList tasks{QStringLiteral("show-company-code"),
                            QStringLiteral("set-admin-password")};

    // Stays null without --config; valuesOf() then goes straight from the command line to the
    // defaults.
    std::unique_ptr<QSettings> file;
    if (parser.isSet(QStringLiteral("config"))) {
        const QString path = parser.value(QStringLiteral("config"));
        // QSettings treats a missing file as an empty one and reports no error, so a mistyped path
        // would otherwise start the server on defaults.
        if (!QFile::exists(path)) {
            *error = QStringLiteral("there is no configuration file %1.").arg(path);
            return std::nullopt;
        }
        file = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (file->status() != QSettings::NoError) {
            *error = QStringLiteral("%1 is not a configuration file.").arg(path);
            return std::nullopt;
        }
        // Taken from the same table as the parser's options, which leaves out --help and
        // --version: neither is accepted as a key in the file.
        const QStringList known = [&all] {
            QStringList names;
            for (const Option &option : all)
                names.append(option.option.names().first());
            return names;
        }();
        // A misspelt key stops the start instead of being ignored. Keys under an INI section carry
        // its name, so "port" below "[net]" reads as "net/port" and is refused too. "config" is
        // refused because a file cannot lead to another file, and the tasks because they belong to
        // a single run.
        for (const QString &key : file->allKeys()) {
            if (!known.contains(key) || key == QLatin1String("config") || tasks.contains(key)) {
                *error = QStringLiteral("%1 names no option %2.").arg(path, key);
                return std::nullopt;
            }
        }
    }
    // Gives the complete list, for options that may be repeated; a name that is not in the table
    // gives an empty list.
    const auto value = [&](const char *name) {
        for (const Option &option : all) {
            if (option.option.names().first() == QLatin1String(name))
                return valuesOf(parser, file.get(), option.option);
        }
        return QStringList();
    };
    // Takes the first value, or an empty string when there is none. An option typed twice
    // therefore counts with its first value: "--port 8080 --port 9090" gives 8080.
    const auto one = [&](const char *name) { return value(name).value(0); };

    // The fields read below are overwritten even when nothing was given, since the table has
    // defaults of its own. A default changed only in the struct's initializer would have no effect
    // here; the two places must agree.
    ServerOptions read;
    // QHostAddress parses numeric addresses and looks up no names, so "localhost" gives a null
    // address and is refused.
    if (read.listen = QHostAddress(one("listen")); read.listen.isNull()) {
        *error = QStringLiteral("--listen takes an IP address, not %1.").arg(one("listen"));
        return std::nullopt;
    }
    bool ok = false;
    // The range is checked on the wider type, before the cast: 70000 cast straight to quint16
    // would become 4464. A negative number already fails in toUInt().
    const uint port = one("port").toUInt(&ok);
    if (!ok || port > 65535) {
        *error = QStringLiteral("--port takes a number from 0 to 65535.");
        return std::nullopt;
    }
    read.port = quint16(port);
    // `ok` is shared by the numeric options and set anew by each conversion, so it must be tested
    // before the next one. Text such as "5m" or a number too large for int fails here, and 0 fails
    // the lower bound.
    const int lifetime = one("token-lifetime").toInt(&ok);
    if (!ok || lifetime < 1) {
        *error = QStringLiteral("--token-lifetime takes a number of seconds from 1 up.");
        return std::nullopt;
    }
    read.tokenLifetime = std::chrono::seconds(lifetime);
    const int timeout = one("connection-timeout").toInt(&ok);
    if (!ok || timeout < 1) {
        *error = QStringLiteral("--connection-timeout takes a number of seconds from 1 up.");
        return std::nullopt;
    }
    read.connectionTimeout = std::chrono::seconds(timeout);
    // The one duration here with an upper bound as well: 3600 passes and 3601 is refused.
    const int writeWait = one("write-wait").toInt(&ok);
    if (!ok || writeWait < 1 || writeWait > 3600) {
        *error = QStringLiteral("--write-wait takes a number of seconds from 1 to 3600.");
        return std::nullopt;
    }
    read.writeWait = std::chrono::seconds(writeWait);
    // These texts are taken over as they are; an unknown company mode or an unusable path is not
    // noticed here.
    read.data = one("data");
    read.seed = one("seed");
    // On the command line the flag has no value, so its presence is what counts; in the file it
    // needs one, and "demo = false" leaves it off. Typing --demo wins over that line.
    read.demo = parser.isSet(QStringLiteral("demo")) || (file && isTrue(one("demo")));
    read.companyMode = one("company-mode");
    read.accessLog = one("access-log");
    // The tasks are asked of the parser alone, in keeping with their refusal as keys of the file.
    if (parser.isSet(tasks[0]) && parser.isSet(tasks[1])) {
        *error = QStringLiteral("--show-company-code and --set-admin-password go one at a time.");
        return std::nullopt;
    }
    if (parser.isSet(tasks[0]) || parser.isSet(tasks[1])) {
        read.task = parser.isSet(tasks[0]) ? Task::ShowCompanyCode : Task::SetAdminPassword;
        // `data` is the merged value, so a shop named only in the configuration file is enough for
        // either task.
        if (read.data.isEmpty()) {
            *error = QStringLiteral("--%1 needs the shop's --data.")
                         .arg(parser.isSet(tasks[0]) ? tasks[0] : tasks[1]);
            return std::nullopt;
        }
        // This looks at the merged values too: "demo = true" or a seed in the file stops the task
        // just as the typed options do.
        if (read.task == Task::SetAdminPassword && (read.demo || !read.seed.isEmpty())) {
            *error = QStringLiteral("--set-admin-password makes an empty shop, not one of --demo "
                                    "or --seed.");
            return std::nullopt;
        }
    }
    for (const QString &text : value("trusted-proxy")) {
        const QHostAddress proxy(text);
        if (proxy.isNull()) {
            *error = QStringLiteral("--trusted-proxy takes an IP address, not %1.").arg(text);
            return std::nullopt;
        }
        read.trustedProxies.append(proxy);
    }
    // The environment has to be read first: readSecret() overwrites the password only when a file
    // is named, which makes the file win when both are given.
    read.databasePassword = qEnvironmentVariable("KELO_DATABASE_PASSWORD");
    if (!readSecret(one("database-password-file"), "database", &read.databasePassword, error))
        return std::nullopt;

    read.mailFrom = one("mail-from");
    read.publicAddress = one("public-address");
    if (!read.publicAddress.isEmpty()) {
        // Without a scheme, "shop.example" parses as a path with an empty host, hence the test of
        // the host besides isValid(). An empty option skips the check, as the address is optional.
        const QUrl address(read.publicAddress, QUrl::StrictMode);
        if (!address.isValid() || address.host().isEmpty() ||
            (address.scheme() != QLatin1String("https") &&
             address.scheme() != QLatin1String("http"))) {
            *error = QStringLiteral("--public-address takes an address such as "
                                    "https://shop.example, not %1.")
                         .arg(read.publicAddress);
            return std::nullopt;
        }
    }
    read.smtpHost = one("smtp-host");
    // Unlike --port, 0 is refused: it can ask for any free port when listening, but names no port
    // to connect to.
    const uint smtpPort = one("smtp-port").toUInt(&ok);
    if (!ok || smtpPort < 1 || smtpPort > 65535) {
        *error = QStringLiteral("--smtp-port takes a number from 1 to 65535.");
        return std::nullopt;
    }
    read.smtpPort = quint16(smtpPort);
    // The comparison is exact, so "STARTTLS" is refused rather than taken for one of the modes.
    const QString security = one("smtp-security");
    if (security != QLatin1String("starttls") && security != QLatin1String("none")) {
        *error = QStringLiteral("--smtp-security takes starttls or none, not %1.").arg(security);
        return std::nullopt;
    }
    read.smtpStartTls = security == QLatin1String("starttls");
    read.smtpUser = one("smtp-user");
    // Same order as for the database password: the environment first, then the file over it.
    read.smtpPassword = qEnvironmentVariable("KELO_SMTP_PASSWORD");
    if (!readSecret(one("smtp-password-file"), "mail server", &read.smtpPassword, error))
        return std::nullopt;
    read.outbox = one("outbox");
    // Data in memory keeps its e-mails no longer than itself (the Mailer's own
    // temporary folder).
    if (read.outbox.isEmpty() && !read.data.isEmpty()) {
        // "://" tells a connection from a file path. With "/srv/kelo/shop.db" the outbox becomes
        // "/srv/kelo/outbox"; a relative path is resolved against the working directory. For a
        // connection it goes to the application's local data folder, which Qt derives from the
        // application's name. This `file` hides the QSettings pointer of the same name.
        const bool file = !read.data.contains(QLatin1String("://"));
        read.outbox =
            file ? QFileInfo(read.data).absoluteDir().filePath(QStringLiteral("outbox"))
                 : QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                       .filePath(QStringLiteral("outbox"));
    }
    return read;
}
