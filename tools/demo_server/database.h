#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>

// The server's connection to its database through Qt SQL: an SQLite file (in
// write-ahead-log mode), a fresh SQLite database in memory, or PostgreSQL. It
// creates and upgrades the schema by numbered migrations, runs statements
// prepared once and kept, and throws (std::runtime_error) on any SQL failure
// so that the request fails whole.
class Database {
public:
    enum class Kind { Sqlite, Postgres };

    // `target`: a file path, empty for memory, or "postgresql://..." / "host=... dbname=..."
    // for PostgreSQL, whose `password` (when given) is used where the target
    // names none. Nothing (and `error`) when it cannot be opened or upgraded.
    static std::unique_ptr<Database> open(const QString &target, QString *error,
                                          const QString &password = {});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    Kind kind() const { return _kind; }
    // Whether `target` names a PostgreSQL database rather than a file.
    static bool namesPostgres(const QString &target);

    // Runs `sql` with `values` bound in order; the query stays valid until the
    // next run of the same text.
    QSqlQuery &run(const QString &sql, const QVariantList &values = {});
    // Runs a statement that cannot be prepared (a schema change) at once.
    void execute(const QString &sql);
    // The first column of the first row, or a null value.
    QVariant value(const QString &sql, const QVariantList &values = {});

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return _inTransaction; }

    // The schema version the database is at.
    int version();

private:
    Database(QSqlDatabase connection, Kind kind);
    void migrate();
    [[noreturn]] void fail(const QString &what, const QSqlQuery &query) const;

    QSqlDatabase _connection;
    Kind _kind;
    // Kept by text; a map, so that a query stays where it is while others are added.
    std::map<QString, QSqlQuery> _prepared;
    bool _inTransaction = false;
};
