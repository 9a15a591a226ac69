#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>

// A statement the database did not carry out, and what the server makes of it.
class DatabaseFailure : public std::runtime_error {
public:
    enum class Kind {
        Failed,       // anything else: the request fails (500)
        Conflict,     // another transaction was in the way: the request may run again
        Unreachable,  // the database does not answer: try again later (503)
        Unkeepable,   // a value the database cannot keep (a NUL, a text too long to index): 422
        NeedsWriting, // a write in a transaction opened for reading: run it again for writing
        Busy,         // the write lock or a statement waited past its bound: try again (503)
        Full          // the disk is full: nothing can be written (503)
    };

    DatabaseFailure(Kind kind, const std::string &what)
        : std::runtime_error(what)
        , kind(kind) {}

    Kind kind;
};

// The server's connection to its database through Qt SQL: an SQLite file (in
// write-ahead-log mode), a fresh SQLite database in memory, or PostgreSQL. It
// creates and upgrades the schema by numbered migrations, runs statements
// prepared once and kept, and throws DatabaseFailure on any SQL failure so that
// the request fails whole. A connection belongs to the thread that opened it;
// each worker thread opens its own to the same Place.
class Database {
public:
    enum class Kind { Sqlite, Postgres };
    // What a transaction is opened for. Writing transactions run one at a time
    // (SQLite's write lock; on PostgreSQL a lock in the database, which every
    // server on it shares), so that what one reads before it writes is still
    // so when it commits; reading ones run side by side on a snapshot.
    enum class Intent { Read, Write };

    // Where a connection goes, to open more of them.
    struct Place {
        QString driver;
        QString name;
        QString options;
        QString host;
        int port = -1;
        QString user;
        QString password;
        Kind kind = Kind::Sqlite;
        // How long a writing transaction waits for the write lock (another
        // server's, another program's) before it is given up (Busy); zero
        // waits without end, as the migrations at start-up do.
        std::chrono::milliseconds writeWait{0};
    };

    // How long a statement of a request may run (PostgreSQL) before it is
    // given up (Busy), and how long another server may keep the write lock
    // idle in a transaction (stopped or hung) before the database ends its
    // session, so that the others write again.
    static constexpr std::chrono::seconds statementLimit{30};
    static constexpr std::chrono::seconds idleInTransactionLimit{30};

    // `target`: a file path, empty for memory, or "postgresql://..." / "host=... dbname=..."
    // for PostgreSQL, whose `password` (when given) is used where the target
    // names none. Nothing (and `error`) when it cannot be opened or upgraded,
    // or when a file is damaged or cannot be written.
    static std::unique_ptr<Database> open(const QString &target, QString *error,
                                          const QString &password = {});
    // Another connection to the database of `place`, for another thread; it is
    // not upgraded. Nothing (and `error`) when it cannot be opened.
    static std::unique_ptr<Database> connect(const Place &place, QString *error);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    Kind kind() const { return _place.kind; }
    const Place &place() const { return _place; }
    // Whether `target` names a PostgreSQL database rather than a file.
    static bool namesPostgres(const QString &target);

    // Runs `sql` with `values` bound in order; the query stays valid until the
    // next run of the same text.
    QSqlQuery &run(const QString &sql, const QVariantList &values = {});
    // Runs a statement that cannot be prepared (a schema change) at once.
    void execute(const QString &sql);
    // The first column of the first row, or a null value.
    QVariant value(const QString &sql, const QVariantList &values = {});

    void begin(Intent intent = Intent::Write);
    void commit();
    void rollback();
    bool inTransaction() const { return _inTransaction; }
    // Whether the transaction begun last has run a write.
    bool wrote() const { return _wrote; }

    // Whether the database answers a trivial statement now.
    bool answers();
    // Bounds the wait of this connection's writing transactions from now on
    // (see Place::writeWait).
    void setWriteWait(std::chrono::milliseconds wait);
    // Whether a writing transaction can begin now, within the write wait
    // (`why` when not); it is rolled back at once.
    bool canWrite(QString *why);

    // The schema version the database is at.
    int version();

    // Whether this SQLite connection has SqliteTextSearch's function.
    bool findsText() const { return _findsText; }

private:
    Database(QSqlDatabase connection, Place place);
    // A new connection; an SQLite `checkedFile` is checked first (checkFile).
    static std::unique_ptr<Database> opened(const Place &place, QString *error,
                                            const QString &checkedFile = {});
    // Whether the SQLite file is whole (quick_check) and can be written.
    bool checkFile(const QString &file, QString *error);
    void migrate();
    // Refuses a write in a reading transaction; notes one in a writing one.
    void refuseWriteWhileReading(const QString &sql);
    [[noreturn]] void fail(const QString &what, const QSqlError &error) const;

    QSqlDatabase _connection;
    Place _place;
    // Kept by text; a map, so that a query stays where it is while others are added.
    std::map<QString, QSqlQuery> _prepared;
    bool _inTransaction = false;
    Intent _intent = Intent::Write;
    bool _wrote = false;
    bool _findsText = false;
};
