#include "database.h"

#include "migrations.h"

#include <QSqlError>
#include <QUrl>
#include <QUuid>

#include <stdexcept>

namespace {
// Each store opens a connection of its own name, so that two never share one.
QString newConnectionName() {
    return QStringLiteral("kelo-demo-server-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

// A "key=value" text is recognised by its "dbname=" alone, so one without it is taken for a file
// path. An empty target is not PostgreSQL and becomes a database in memory.
bool Database::namesPostgres(const QString &target) {
    return target.startsWith(QLatin1String("postgresql://")) ||
           target.startsWith(QLatin1String("postgres://")) ||
           target.contains(QLatin1String("dbname="));
}

std::unique_ptr<Database> Database::open(const QString &target, QString *error) {
    const bool postgres = namesPostgres(target);
    const QString driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        *error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(driver);
        return nullptr;
    }
    QSqlDatabase connection = QSqlDatabase::addDatabase(driver, newConnectionName());
    if (postgres) {
        // A URL gives its parts; a "key=value" text goes to the driver as it is.
        const QUrl url(target);
        if (target.contains(QLatin1String("://"))) {
            connection.setHostName(url.host());
            connection.setPort(url.port(5432));
            connection.setUserName(url.userName());
            connection.setPassword(url.password());
            // The path begins with a slash, which mid(1) drops: "/shop" names the database "shop".
            connection.setDatabaseName(url.path().mid(1));
        } else {
            connection.setConnectOptions(target);
        }
    } else {
        connection.setDatabaseName(target.isEmpty() ? QStringLiteral(":memory:") : target);
    }
    if (!connection.open()) {
        // The connection text may hold a password: only the driver's words are told.
        *error = QStringLiteral("cannot open the database: %1").arg(connection.lastError().text());
        const QString name = connection.connectionName();
        // removeDatabase() expects that no handle to the connection is left, so this one is
        // emptied first; the name is read before that, while the handle still knows it.
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    // The database holds the one handle, so that it alone closes the connection.
    std::unique_ptr<Database> database(
        new Database(std::move(connection), postgres ? Kind::Postgres : Kind::Sqlite));
    try {
        // Set before migrate(), because SQLite does not change the journal mode inside a
        // transaction. The busy timeout is in milliseconds: a locked file is waited for up to five
        // seconds.
        if (!postgres) {
            // The log of the writes since the last checkpoint lives beside the
            // file; a write is acknowledged once it is in the log on disk.
            database->value(QStringLiteral("PRAGMA journal_mode=WAL"));
            database->value(QStringLiteral("PRAGMA synchronous=FULL"));
            database->value(QStringLiteral("PRAGMA busy_timeout=5000"));
        }
        database->migrate();
    } catch (const std::exception &failure) {
        *error = QString::fromStdString(failure.what());
        return nullptr;
    }
    return database;
}

Database::Database(QSqlDatabase connection, Kind kind)
    : _connection(std::move(connection))
    , _kind(kind) {
}

// The order matters: the open transaction is undone and the prepared queries go while the
// connection is still open, and the handle is emptied before its name is removed.
Database::~Database() {
    if (_inTransaction)
        _connection.rollback();
    _prepared.clear();
    const QString name = _connection.connectionName();
    _connection.close();
    _connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void Database::fail(const QString &what, const QSqlQuery &query) const {
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(what, query.lastError().text()).toStdString());
}

QSqlQuery &Database::run(const QString &sql, const QVariantList &values) {
    auto it = _prepared.find(sql);
    if (it == _prepared.end()) {
        // Texts that differ only in their number of values add up; a few
        // hundred are plenty to keep.
        if (_prepared.size() > 500)
            _prepared.clear();
        QSqlQuery query(_connection);
        // Rows can be read only once and forwards, which spares the driver from caching them.
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(QStringLiteral("cannot prepare \"%1\"").arg(sql), query);
        it = _prepared.emplace(sql, query).first;
    }
    // A repeated text reuses the same query object, so running it again discards the rows an
    // earlier caller was still reading.
    QSqlQuery &query = it->second;
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (!query.exec())
        fail(QStringLiteral("cannot run \"%1\"").arg(sql), query);
    return query;
}

QVariant Database::value(const QString &sql, const QVariantList &values) {
    QSqlQuery &query = run(sql, values);
    // A result without rows gives an invalid QVariant, which toInt() turns into 0.
    const QVariant first = query.next() ? query.value(0) : QVariant();
    // Releases the cursor at once, as the query itself stays in the map.
    query.finish();
    return first;
}

void Database::begin() {
    // Transactions do not nest: a second begin() joins the open one, and the first commit() or
    // rollback() ends it for both.
    if (_inTransaction)
        return;
    if (!_connection.transaction())
        throw std::runtime_error("cannot begin a transaction: " +
                                 _connection.lastError().text().toStdString());
    _inTransaction = true;
}

void Database::commit() {
    if (!_inTransaction)
        return;
    _inTransaction = false;
    // Statements still open would keep the transaction's snapshot.
    for (auto &[sql, query] : _prepared)
        query.finish();
    if (!_connection.commit()) {
        const std::string reason = _connection.lastError().text().toStdString();
        // The flag is already down, so a rollback() by the caller after this exception does
        // nothing.
        _connection.rollback();
        throw std::runtime_error("cannot commit: " + reason);
    }
}

void Database::rollback() {
    if (!_inTransaction)
        return;
    _inTransaction = false;
    for (auto &[sql, query] : _prepared)
        query.finish();
    _connection.rollback();
}

void Database::execute(const QString &sql) {
    QSqlQuery query(_connection);
    if (!query.exec(sql))
        fail(QStringLiteral("cannot run \"%1\"").arg(sql), query);
}

int Database::version() {
    execute(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)"));
    // MAX() over an empty table is null and reads as 0, so a new database runs every migration
    // numbered from 1.
    return value(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt();
}

void Database::migrate() {
    const QString seq =
        _kind == Kind::Sqlite
            ? QStringLiteral("seq INTEGER PRIMARY KEY")
            : QStringLiteral("seq BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    const QString separator =
        _kind == Kind::Sqlite ? QStringLiteral("char(31)") : QStringLiteral("chr(31)");
    // Read once, before the loop: at version 3, migrations 1 to 3 are skipped and 4 onwards run in
    // the order of the list.
    const int from = version();
    for (const Migration &migration : migrations()) {
        if (migration.version <= from)
            continue;
        // Each migration has its own transaction, which also covers its version row. If number 5
        // fails, 4 stays committed and the next start tries 5 again.
        begin();
        try {
            QStringList statements = migration.statements;
            statements += _kind == Kind::Sqlite ? migration.onlySqlite : migration.onlyPostgres;
            // The placeholders are filled in here so that one migration text serves both
            // databases; a copy is changed, since `statement` is const.
            for (const QString &statement : statements)
                execute(QString(statement)
                            .replace(QLatin1String("{seq}"), seq)
                            .replace(QLatin1String("{sep}"), separator));
            // Runs after the statements, so it finds the new schema, and inside the same
            // transaction.
            if (migration.convert)
                migration.convert(*this);
            run(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"),
                {migration.version});
            commit();
        } catch (const std::exception &failure) {
            rollback();
            throw std::runtime_error(QStringLiteral("migration %1: %2")
                                         .arg(migration.version)
                                         .arg(failure.what())
                                         .toStdString());
        }
    }
}
