/*
 * Runs PostgreSQL's own initdb and pg_ctl as child processes to make and control a server in a
 * temporary folder, and reaches its databases through Qt's SQL driver. start() comes first: it
 * settles the programs' folder, the system user and the port that the later calls read. It ends in
 * launch(), which resume() calls again on the same data. Failures put their reason in `why`, which
 * is written without a null check, so callers must pass a real string.
 */
#include "postgres_cluster.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QUuid>
#include <QVersionNumber>

#include <pwd.h>
#include <unistd.h>

namespace {
// The role initdb creates and connections sign in as; trust sign-in asks it for no password.
const QString superUser = QStringLiteral("kelo");

// The newest installed server's programs (Debian keeps them in
// /usr/lib/postgresql/<version>/bin), or those KELO_POSTGRES_BIN names.
QString serverPrograms() {
    const QString named = qEnvironmentVariable("KELO_POSTGRES_BIN");
    // A named folder without initdb gives an empty answer; the installed versions are not tried
    // instead.
    if (!named.isEmpty())
        return QFileInfo::exists(named + QStringLiteral("/initdb")) ? named : QString();
    QString found;
    QVersionNumber newest;
    const QDir installed(QStringLiteral("/usr/lib/postgresql"));
    for (const QString &version : installed.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString programs = installed.filePath(version + QStringLiteral("/bin"));
        // Versions compare as numbers, so 16 beats 9.6, which would win as text. A folder name
        // with no leading number gives a null version, never greater than `newest`, and is
        // skipped.
        const QVersionNumber number = QVersionNumber::fromString(version);
        if (QFileInfo::exists(programs + QStringLiteral("/initdb")) &&
            QFileInfo::exists(programs + QStringLiteral("/pg_ctl")) && number > newest) {
            newest = number;
            found = programs;
        }
    }
    return found;
}

// Listening on port 0 lets the system pick a free port. The probe closes as it goes out of scope,
// which leaves the port for the server to bind. Answers 0 when it cannot listen.
quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Runs `work` on a connection of its own to `database`.
template <typename Work>
bool withConnection(quint16 port, const QString &database, QString *why, Work work) {
    // Qt keeps connections by name, and adding a name already in use would replace that
    // connection.
    const QString name = QUuid::createUuid().toString();
    bool done = false;
    {
        // The connection and its query must be gone before removeDatabase(), which otherwise warns
        // that the connection is still in use; hence the inner block.
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        connection.setHostName(QStringLiteral("127.0.0.1"));
        connection.setPort(port);
        connection.setUserName(superUser);
        connection.setDatabaseName(database);
        if (!connection.open()) {
            *why = connection.lastError().text();
        } else {
            QSqlQuery query(connection);
            // `work` must run its SQL on this query, since the reason for a failure is read from
            // it.
            done = work(query);
            if (!done)
                *why = query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}
} // namespace

// Immediate mode skips the orderly shutdown, as the data is thrown away. Waiting (-w) matters:
// `_folder` is removed right after this body, when the members are destroyed.
PostgresCluster::~PostgresCluster() {
    if (_running) {
        QString ignored;
        run(_programs + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), _folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            &ignored);
    }
}

bool PostgresCluster::run(const QString &program, const QStringList &arguments,
                          QString *why) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The "--" ends runuser's own options, so that "-D" and the like reach the program.
    if (_systemUser.isEmpty())
        process.start(program, arguments);
    else
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), _systemUser,
                                                             QStringLiteral("--"), program} +
                                                     arguments);
    // Also false when the program could not start. The two minutes outlast the 60 seconds launch()
    // gives pg_ctl, so pg_ctl reports its own timeout first.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *why = QStringLiteral("%1 failed: %2")
                   .arg(QFileInfo(program).fileName(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool PostgresCluster::start(QString *why) {
    _programs = serverPrograms();
    if (_programs.isEmpty()) {
        *why = QStringLiteral("no PostgreSQL server programs (initdb, pg_ctl) in "
                              "/usr/lib/postgresql/<version>/bin or KELO_POSTGRES_BIN");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *why = QStringLiteral("the Qt PostgreSQL driver is not installed (libqt6sql6-psql)");
        return false;
    }
    if (!_folder.isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    if (geteuid() == 0) {
        // initdb refuses root: the cluster belongs to a system user.
        if (QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty() &&
            QStandardPaths::findExecutable(QStringLiteral("runuser"),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty()) {
            *why = QStringLiteral("running as root without runuser to start PostgreSQL as a user");
            return false;
        }
        const passwd *user = getpwnam("postgres");
        if (!user)
            user = getpwnam("nobody");
        // The temporary folder belongs to root and is closed to others; the system user must own
        // it for initdb to create "data" inside.
        if (!user ||
            chown(QFile::encodeName(_folder.path()).constData(), user->pw_uid, user->pw_gid) != 0) {
            *why = QStringLiteral("running as root with no user to start PostgreSQL as");
            return false;
        }
        // From here run() goes through runuser, so this has to be set before initdb runs.
        _systemUser = QString::fromLocal8Bit(user->pw_name);
    }
    // Chosen once and kept, so texts from connection() still hold after stop() and resume().
    _port = freePort();
    const QString data = _folder.filePath(QStringLiteral("data"));
    if (!run(_programs + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"),
              QStringLiteral("-U"), superUser, QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--no-sync")},
             why))
        return false;
    return launch(why);
}

bool PostgresCluster::launch(QString *why) {
    // The Unix socket goes into the cluster's folder, so no system-wide socket directory is
    // needed. With port 40123 and folder /tmp/x this begins "-p 40123 -k /tmp/x".
    const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                                .arg(_port)
                                .arg(_folder.path());
    // With -w, success means the server already accepts connections, so callers can connect at
    // once. The log file keeps the server from holding on to run()'s output pipe.
    if (!run(_programs + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), _folder.filePath(QStringLiteral("data")), QStringLiteral("-l"),
              _folder.filePath(QStringLiteral("log")), QStringLiteral("-o"), options,
              QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
              QStringLiteral("start")},
             why))
        return false;
    _running = true;
    return true;
}

// Fast mode ends open sessions and rolls back their transactions instead of waiting for clients to
// leave. If it fails, `_running` stays true and the destructor tries again.
bool PostgresCluster::stop(QString *why) {
    if (!run(_programs + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), _folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
              QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")},
             why))
        return false;
    _running = false;
    return true;
}

bool PostgresCluster::resume(QString *why) {
    return launch(why);
}

bool PostgresCluster::createDatabase(const QString &name, QString *why) {
    // A new database is created from a session on another one; initdb always makes "postgres".
    return withConnection(_port, QStringLiteral("postgres"), why, [&name](QSqlQuery &query) {
        // The name goes in unquoted, so it must be a plain identifier, and PostgreSQL lowers its
        // case: "Shop" creates shop.
        return query.exec(QStringLiteral("CREATE DATABASE %1").arg(name));
    });
}

QString PostgresCluster::connection(const QString &database) const {
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
        .arg(superUser)
        .arg(_port)
        .arg(database);
}

// An invalid QVariant means either no row or a failure. Only a failure writes `why`, so pass it
// empty to tell them apart.
QVariant PostgresCluster::value(const QString &database, const QString &sql, QString *why) const {
    QVariant first;
    withConnection(_port, database, why, [&](QSqlQuery &query) {
        if (!query.exec(sql))
            return false;
        if (query.next())
            first = query.value(0);
        return true;
    });
    return first;
}
