#include "store/database.h"

#include "store/migrations.h"
#include "store/sqlite_text_search.h"

#include <QSqlError>
#include <QUrl>
#include <QUuid>

namespace {
using Failure = DatabaseFailure::Kind;

// Each connection has a name of its own, so that two never share one.
QString newConnectionName() {
    return QStringLiteral("kelo-demo-server-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Any server of a database takes this lock for each writing transaction.
constexpr qint64 writeLock = 0x4b454c4f; // "KELO"

// What an SQLite result code or a PostgreSQL state (SQLSTATE) means for the request.
Failure kindOf(Database::Kind database, const QSqlError &error) {
    const QString code = error.nativeErrorCode();
    if (database == Database::Kind::Sqlite) {
        // SQLITE_BUSY, SQLITE_LOCKED: another connection holds the lock.
        if (code == QLatin1String("5") || code == QLatin1String("6"))
            return Failure::Conflict;
        if (code == QLatin1String("13")) // SQLITE_FULL
            return Failure::Full;
        return Failure::Failed;
    }
    // Serialisation failure, deadlock.
    if (code == QLatin1String("40001") || code == QLatin1String("40P01"))
        return Failure::Conflict;
    // A lock not had within lock_timeout, a statement past statement_timeout.
    if (code == QLatin1String("55P03") || code == QLatin1String("57014"))
        return Failure::Busy;
    if (code == QLatin1String("53100")) // disk full
        return Failure::Full;
    // A character the encoding cannot hold, a text past a column's or an
    // index's size.
    if (code == QLatin1String("22021") || code == QLatin1String("22P05") ||
        code == QLatin1String("22001") || code == QLatin1String("54000"))
        return Failure::Unkeepable;
    // No state at all is the client library's own failure: the connection is
    // gone. Class 08 is a connection failure, 57P0x a server shutting down or
    // starting, 53 a server out of resources.
    if (code.isEmpty() || error.type() == QSqlError::ConnectionError ||
        code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")) ||
        code.startsWith(QLatin1String("53")))
        return Failure::Unreachable;
    return Failure::Failed;
}

bool isWrite(const QString &sql) {
    for (const char *verb : {"INSERT", "UPDATE", "DELETE"}) {
        if (sql.startsWith(QLatin1String(verb), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Neither database keeps a NUL in a text the same way (PostgreSQL none at all),
// so none is taken.
bool holdsNul(const QVariantList &values) {
    for (const QVariant &value : values) {
        if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(u'\0')))
            return true;
    }
    return false;
}
} // namespace

bool Database::namesPostgres(const QString &target) {
    return target.startsWith(QLatin1String("postgresql://")) ||
           target.startsWith(QLatin1String("postgres://")) ||
           target.contains(QLatin1String("dbname="));
}

std::unique_ptr<Database> Database::open(const QString &target, QString *error,
                                         const QString &password) {
    Place place;
    if (namesPostgres(target)) {
        place.kind = Kind::Postgres;
        place.driver = QStringLiteral("QPSQL");
        // A URL gives its parts; a "key=value" text goes to the driver as it is.
        if (target.contains(QLatin1String("://"))) {
            const QUrl url(target);
            place.host = url.host();
            place.port = url.port(5432);
            place.user = url.userName();
            place.password = url.password().isEmpty() ? password : url.password();
            place.name = url.path().mid(1);
        } else {
            place.options = target;
            if (!target.contains(QLatin1String("password=")))
                place.password = password;
        }
        // A database server that does not answer at all is given up on soon,
        // so that the request is told (503) instead of waiting.
        if (!place.options.contains(QLatin1String("connect_timeout")))
            place.options = (place.options + QStringLiteral(" connect_timeout=5")).trimmed();
    } else {
        place.driver = QStringLiteral("QSQLITE");
        if (target.isEmpty()) {
            // A database in memory that the connections of every thread share,
            // until the last one closes.
            place.name = QStringLiteral("file:/kelo-demo-server-%1?vfs=memdb")
                             .arg(QUuid::createUuid().toString(QUuid::Id128));
            place.options = QStringLiteral("QSQLITE_OPEN_URI");
        } else {
            place.name = target;
        }
    }
    auto database =
        opened(place, error, place.kind == Kind::Sqlite && !target.isEmpty() ? target : QString());
    if (!database)
        return nullptr;
    try {
        if (place.kind == Kind::Sqlite) {
            // The log of the writes since the last checkpoint lives beside the
            // file; a write is acknowledged once it is in the log on disk.
            database->value(QStringLiteral("PRAGMA journal_mode=WAL"));
        }
        database->migrate();
    } catch (const std::exception &failure) {
        *error = QString::fromStdString(failure.what());
        return nullptr;
    }
    return database;
}

bool Database::checkFile(const QString &file, QString *error) {
    // Damage is found before the first request meets it.
    const QString folderNeeds = QStringLiteral(
        "the server needs to read and write the file and, in its folder, the -wal and -shm "
        "files beside it");
    QSqlQuery check(_connection);
    QStringList problems;
    if (check.exec(QStringLiteral("PRAGMA quick_check"))) {
        while (check.next() && problems.size() < 3)
            problems.append(check.value(0).toString());
    } else {
        // SQLITE_CORRUPT, SQLITE_NOTADB: the file itself; else its access.
        const QString code = check.lastError().nativeErrorCode();
        if (code != QLatin1String("11") && code != QLatin1String("26")) {
            *error = QStringLiteral("%1 cannot be read (%2); %3.")
                         .arg(file, check.lastError().databaseText(), folderNeeds);
            return false;
        }
        problems.append(check.lastError().databaseText());
    }
    check.finish();
    if (problems != QStringList{QStringLiteral("ok")}) {
        *error = QStringLiteral("%1 is damaged (%2); restore it from a backup.")
                     .arg(file, problems.join(QLatin1String("; ")));
        return false;
    }
    // SQLite opens a file it cannot write for reading only, and says so at
    // the first write: a table made and dropped again finds out now.
    QSqlQuery probe(_connection);
    const bool writable = probe.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                          probe.exec(QStringLiteral("CREATE TABLE kelo_write_check (x)"));
    const QString why = probe.lastError().databaseText();
    QSqlQuery(_connection).exec(QStringLiteral("ROLLBACK"));
    if (!writable) {
        *error = QStringLiteral("%1 cannot be written (%2); %3.").arg(file, why, folderNeeds);
        return false;
    }
    return true;
}

std::unique_ptr<Database> Database::connect(const Place &place, QString *error) {
    return opened(place, error);
}

std::unique_ptr<Database> Database::opened(const Place &place, QString *error,
                                           const QString &checkedFile) {
    if (!QSqlDatabase::isDriverAvailable(place.driver)) {
        *error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(place.driver);
        return nullptr;
    }
    QSqlDatabase connection = QSqlDatabase::addDatabase(place.driver, newConnectionName());
    connection.setDatabaseName(place.name);
    connection.setConnectOptions(place.options);
    if (!place.host.isEmpty())
        connection.setHostName(place.host);
    if (place.port >= 0)
        connection.setPort(place.port);
    if (!place.user.isEmpty())
        connection.setUserName(place.user);
    if (!place.password.isEmpty())
        connection.setPassword(place.password);
    if (!connection.open()) {
        // The connection text may hold a password: only the driver's words are told.
        *error = QStringLiteral("cannot open the database: %1").arg(connection.lastError().text());
        const QString name = connection.connectionName();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    // The database holds the one handle, so that it alone closes the connection.
    std::unique_ptr<Database> database(new Database(connection, place));
    connection = QSqlDatabase();
    if (!checkedFile.isEmpty() && !database->checkFile(checkedFile, error))
        return nullptr;
    if (place.writeWait.count() > 0) {
        try {
            database->setWriteWait(place.writeWait);
        } catch (const std::exception &failure) {
            *error = QString::fromStdString(failure.what());
            return nullptr;
        }
    }
    if (place.kind == Kind::Sqlite) {
        try {
            database->value(QStringLiteral("PRAGMA synchronous=FULL"));
            if (place.writeWait.count() == 0)
                database->value(QStringLiteral("PRAGMA busy_timeout=5000"));
            // What a statement keeps aside (to undo it alone, or to sort) stays
            // in memory: a file made and removed for each write costs more.
            database->value(QStringLiteral("PRAGMA temp_store=MEMORY"));
            // A search or a count reads a whole index: from the file's pages
            // mapped into memory rather than copied page by page.
            database->value(QStringLiteral("PRAGMA mmap_size=%1").arg(qint64(1) << 30));
            database->_findsText = SqliteTextSearch::addTo(database->_connection);
        } catch (const std::exception &failure) {
            *error = QString::fromStdString(failure.what());
            return nullptr;
        }
    }
    return database;
}

Database::Database(QSqlDatabase connection, Place place)
    : _connection(std::move(connection))
    , _place(std::move(place)) {
}

Database::~Database() {
    rollback();
    _prepared.clear();
    const QString name = _connection.connectionName();
    _connection.close();
    _connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void Database::fail(const QString &what, const QSqlError &error) const {
    throw DatabaseFailure(kindOf(_place.kind, error),
                          QStringLiteral("%1: %2").arg(what, error.text()).toStdString());
}

void Database::refuseWriteWhileReading(const QString &sql) {
    if (!_inTransaction || _wrote || !isWrite(sql))
        return;
    if (_intent == Intent::Read)
        throw DatabaseFailure(Failure::NeedsWriting, "a write in a reading transaction");
    _wrote = true;
}

QSqlQuery &Database::run(const QString &sql, const QVariantList &values) {
    refuseWriteWhileReading(sql);
    if (holdsNul(values))
        throw DatabaseFailure(Failure::Unkeepable, "a text holds a NUL character");
    auto it = _prepared.find(sql);
    if (it == _prepared.end()) {
        // Texts that differ only in their number of values add up; a few
        // hundred are plenty to keep.
        if (_prepared.size() > 500)
            _prepared.clear();
        QSqlQuery query(_connection);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(QStringLiteral("cannot prepare \"%1\"").arg(sql), query.lastError());
        it = _prepared.emplace(sql, query).first;
    }
    QSqlQuery &query = it->second;
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (!query.exec())
        fail(QStringLiteral("cannot run \"%1\"").arg(sql), query.lastError());
    return query;
}

QVariant Database::value(const QString &sql, const QVariantList &values) {
    QSqlQuery &query = run(sql, values);
    const QVariant first = query.next() ? query.value(0) : QVariant();
    query.finish();
    return first;
}

void Database::begin(Intent intent) {
    if (_inTransaction)
        return;
    const bool bounded = _place.writeWait.count() > 0;
    if (_place.kind == Kind::Sqlite) {
        // A writing transaction takes the write lock at once: one that read
        // first could not take it after another had written.
        try {
            execute(intent == Intent::Write ? QStringLiteral("BEGIN IMMEDIATE")
                                            : QStringLiteral("BEGIN"));
        } catch (const DatabaseFailure &failure) {
            // busy_timeout waited the whole write wait already.
            if (bounded && failure.kind == Failure::Conflict)
                throw DatabaseFailure(Failure::Busy, failure.what());
            throw;
        }
    } else if (intent == Intent::Write) {
        execute(QStringLiteral("BEGIN"));
        // Each statement reads what was committed before it began, and
        // writers wait here for each other, on every server of the database,
        // for at most the write wait.
        try {
            if (bounded)
                execute(QStringLiteral("SET LOCAL lock_timeout = %1")
                            .arg(qint64(_place.writeWait.count())));
            execute(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(writeLock));
        } catch (const DatabaseFailure &) {
            execute(QStringLiteral("ROLLBACK"));
            throw;
        }
    } else {
        // One snapshot for the whole request: a page and its count agree.
        execute(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    }
    _inTransaction = true;
    _intent = intent;
    _wrote = false;
}

void Database::commit() {
    if (!_inTransaction)
        return;
    // Statements still open would keep the transaction's snapshot.
    for (auto &[sql, query] : _prepared)
        query.finish();
    QSqlQuery query(_connection);
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = query.lastError();
        rollback();
        fail(QStringLiteral("cannot commit"), error);
    }
    _inTransaction = false;
}

void Database::rollback() {
    if (!_inTransaction)
        return;
    _inTransaction = false;
    for (auto &[sql, query] : _prepared)
        query.finish();
    // A connection that failed has nothing left to roll back.
    QSqlQuery query(_connection);
    query.exec(QStringLiteral("ROLLBACK"));
}

void Database::setWriteWait(std::chrono::milliseconds wait) {
    _place.writeWait = wait;
    if (_place.kind == Kind::Sqlite) {
        value(QStringLiteral("PRAGMA busy_timeout=%1").arg(qint64(wait.count())));
        return;
    }
    const auto milliseconds = [](std::chrono::milliseconds span) { return qint64(span.count()); };
    execute(QStringLiteral("SET statement_timeout = %1").arg(milliseconds(statementLimit)));
    execute(QStringLiteral("SET idle_in_transaction_session_timeout = %1")
                .arg(milliseconds(idleInTransactionLimit)));
}

bool Database::canWrite(QString *why) {
    if (_inTransaction)
        return true;
    try {
        begin(Intent::Write);
        rollback();
        return true;
    } catch (const DatabaseFailure &failure) {
        rollback();
        *why = QString::fromStdString(failure.what());
        return false;
    }
}

bool Database::answers() {
    QSqlQuery query(_connection);
    return query.exec(QStringLiteral("SELECT 1")) && query.next();
}

void Database::execute(const QString &sql) {
    QSqlQuery query(_connection);
    if (!query.exec(sql))
        fail(QStringLiteral("cannot run \"%1\"").arg(sql), query.lastError());
}

int Database::version() {
    execute(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)"));
    return value(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt();
}

void Database::migrate() {
    const QString seq =
        _place.kind == Kind::Sqlite
            ? QStringLiteral("seq INTEGER PRIMARY KEY")
            : QStringLiteral("seq BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    const QString separator =
        _place.kind == Kind::Sqlite ? QStringLiteral("char(31)") : QStringLiteral("chr(31)");
    // One step a transaction; the version is read under the write lock, so
    // that servers starting together on one database take each step once.
    for (const Migration &migration : migrations()) {
        begin();
        try {
            if (version() >= migration.version) {
                commit();
                continue;
            }
            QStringList statements = migration.statements;
            statements +=
                _place.kind == Kind::Sqlite ? migration.onlySqlite : migration.onlyPostgres;
            for (const QString &statement : statements)
                execute(QString(statement)
                            .replace(QLatin1String("{seq}"), seq)
                            .replace(QLatin1String("{sep}"), separator));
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
