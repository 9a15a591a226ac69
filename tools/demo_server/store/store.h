#pragma once

#include "store/database.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadStorage>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct TableShape;

// Everything the server knows: the company and one table of JSON rows per
// resource, in the shape of the seed file, kept in a database (Database).
// Each request runs in one transaction (begin, then commit or rollback), so a
// request's changes are kept whole or not at all, and a write is acknowledged
// only once it is committed. Each thread works on a connection of its own,
// opened on its first use and closed as the thread ends (or by reconnect()).
class Store {
public:
    // The tables of the seed and data files.
    static const QStringList &tables();

    // Reads a seed or an old data file; nothing (and `error`) when it is not one.
    static std::optional<QJsonObject> readFile(const QString &path, QString *error);

    explicit Store(std::unique_ptr<Database> database);
    ~Store();

    // Whether the database holds no shop yet.
    bool isEmpty() const;
    // Fills an empty store with the content of a seed or data file. False (and
    // `error`) when a table or the company is missing.
    bool load(const QJsonObject &content, QString *error);

    void begin(Database::Intent intent = Database::Intent::Write);
    void commit();
    void rollback();
    // Whether this thread's transaction begun last has run a write.
    bool wrote() const;
    // Whether the database answers this thread's connection now.
    bool answers() const;
    // Bounds every connection's wait for the write lock from now on (see
    // Database::Place::writeWait); called before the requests begin.
    void setWriteWait(std::chrono::milliseconds wait);
    // Whether this thread's connection can begin writing within the write
    // wait now (`why` when not).
    bool canWrite(QString *why) const;
    // After a failure that may have broken this thread's connection: drops it
    // (PostgreSQL) and answers whether a new one answers.
    bool reconnect();
    // Copies an SQLite file's log of writes into the file, so that the file
    // alone holds every write (at a clean stop). False (and `error`) when it
    // cannot.
    bool checkpoint(QString *error);

    QJsonObject company() const;
    void setCompany(const QJsonObject &company);

    // Every row of a table, oldest first (for the small tables).
    QList<QJsonObject> rows(const QString &table) const;
    // The row with this whole-number "id"; throws MissingRow when there is none.
    QJsonObject row(const QString &table, qint64 id) const;
    std::optional<QJsonObject> find(const QString &table, qint64 id) const;
    // Users have text identifiers.
    std::optional<QJsonObject> findUser(const QString &id) const;
    // Adds a row under the next free identifier, which it returns.
    qint64 insert(const QString &table, QJsonObject row);
    // Adds a row under its own "id" (a user's text one).
    void add(const QString &table, const QJsonObject &row);
    // Replaces the row that has the same "id"; throws MissingRow when there is none.
    void replace(const QString &table, const QJsonObject &row);
    // Throws MissingRow when there is no such row.
    void remove(const QString &table, qint64 id);
    void removeAll(const QString &table);
    // The next free identifier of a table.
    qint64 nextId(const QString &table) const;

    // The rows whose link `link` (see TableShape) names `value`, oldest first.
    QList<QJsonObject> linked(const QString &table, const QString &link, qint64 value) const;
    // The same for any of `values`.
    QList<QJsonObject> linkedToAny(const QString &table, const QString &link,
                                   const QList<qint64> &values) const;
    bool isLinked(const QString &table, const QString &link, qint64 value) const;
    // The highest value of a link across a table; 0 when none.
    qint64 highestLink(const QString &table, const QString &link) const;
    // The highest value of a column (see TableShape) across a table; 0 when none.
    qint64 highest(const QString &table, const QString &column) const;
    // The rows whose column `column` holds `value`, oldest first.
    QList<QJsonObject> where(const QString &table, const QString &column,
                             const QVariant &value) const;
    // The newest row of a table.
    std::optional<QJsonObject> latest(const QString &table) const;

    // The stored rows a query selects: `sql` ends in the select list "t.body"
    // (the table's alias is t) and is completed by the caller.
    QList<QJsonObject> select(const QString &sql, const QVariantList &values) const;
    QVariant value(const QString &sql, const QVariantList &values) const;
    // Every row `sql` selects, each as its columns' values.
    QList<QVariantList> records(const QString &sql, const QVariantList &values) const;
    // Runs a statement that writes outside the resources' tables (the sign-ins).
    void change(const QString &sql, const QVariantList &values);
    // The whole numbers of the first column of the rows `sql` selects.
    QList<qint64> numbers(const QString &sql, const QVariantList &values) const;
    // The database's own way of finding a text in a column (%1), its "?"
    // bound to containedText() of the text.
    QString containsText() const;
    QVariant containedText(const QString &text) const;
    // Whether the searched texts have full-text tables (SqlList::textIndex):
    // on SQLite only.
    bool indexesText() const;
    // How many rows of a table hold `text` in their searched column, counted
    // from the table's joined texts `parts` (SqlList::searchParts); nothing
    // where there are none (PostgreSQL) or they cannot be read.
    std::optional<qint64> rowsHolding(const QString &parts, const QString &text) const;

    // An import staged (see the imports): the tables an import writes, each
    // with a table of its own where its rows wait, invisible to every list
    // and lookup, until they are published in one short transaction.
    static const QStringList &stagedTables();
    static QString stagedTable(const QString &table);
    // Keeps `row` aside under the import's `key`, at place `n`, as write()
    // would store it in `table`; `replaces`: it replaces the stored row of its "id".
    void stage(const QString &table, const QString &key, qint64 n, const QJsonObject &row,
               bool replaces);
    // How many rows are staged under `key`.
    qint64 stagedCount(const QString &table, const QString &key) const;
    // Stores the rows staged under `key` in `table` as write() would have,
    // the new ones in their order, by a few statements over all of them, and
    // drops them from the stage.
    void publish(const QString &table, const QString &key);
    // Drops the rows staged under `key`.
    void dropStaged(const QString &table, const QString &key);
    // Drops every staged row: at start, those of an import that was cut off.
    void dropAllStaged();
    // How many committed transactions changed each of `tables` (0: none
    // yet): what a check made outside the writer compares before it is used.
    QHash<QString, qint64> versions(const QStringList &tables) const;

private:
    // A row as one statement writes it: its identifier, the columns named
    // and the expression of each, their values in the order of the marks.
    struct Prepared {
        QVariant id;
        QStringList names;
        QStringList marks;
        QVariantList values; // of body, the columns and the copied ones, as `names`
        QVariantList joinedValues;
    };
    Prepared prepare(const TableShape &shape, const QJsonObject &row) const;
    // The links (name, value) a row names, in order.
    static QList<std::pair<QString, qint64>> linksOf(const TableShape &shape,
                                                     const QJsonObject &row);
    void write(const QString &table, const QJsonObject &row, bool adding);
    // copyToNaming() for the rows staged under `key` in `table`'s stage.
    void copyToNamingStaged(const QString &table, const QString &key);
    // Brings up to date the copies (TableShape::Copied) of the row `id` of
    // `table`, whose columns `valueOf` gives (null ones for a removed row);
    // a null `id` stands for every row, all removed.
    void copyToNaming(const QString &table, const QVariant &id,
                      const std::function<QVariant(const QString &column)> &valueOf);
    QString idText(const QString &table, const QJsonObject &row) const;
    // Removes what is kept beside the row `seq` of a table (its items, and
    // its links unless `links` is false); a null `seq` stands for every row.
    void removeBeside(const TableShape &shape, const QVariant &seq, bool links = true);
    // The links (name, value) kept for the row `seq` of a table, in order.
    QList<std::pair<QString, qint64>> storedLinks(const QString &table, const QVariant &seq) const;

    struct Local {
        std::unique_ptr<Database> database;
        // The company, read once per transaction at most: nearly every record names it.
        std::optional<QJsonObject> company;
        // The tables the open transaction changed: their versions go up as it commits.
        QSet<QString> touched;
    };
    Local &local() const;
    // This thread's connection; throws DatabaseFailure when it cannot be opened.
    Database &database() const;

    Database::Place _place;
    mutable QThreadStorage<Local *> _locals;
};
