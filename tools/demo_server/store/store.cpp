/*
 * Keeps JSON rows in SQL tables: each row whole in "body", with columns, links and items derived
 * from it for searching. Reads pass through select() and its like, which turn bodies back into
 * objects. Writes pass through write(), or in bulk through stage() and publish(), and bring the
 * derived data and the copies other tables keep up to date. Each thread has its own Local: a
 * connection opened at first use, the company as last read and the tables touched. commit() turns
 * the touched tables into higher versions, so writes belong between begin() and commit() or
 * rollback().
 */
#include "store/store.h"

#include "store/account_links.h"
#include "store/database.h"
#include "store/missing_row.h"
#include "store/money.h"
#include "store/sqlite_text_search.h"
#include "store/stored_row.h"
#include "store/table_shapes.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {
QString bodyOf(const QJsonObject &row) {
    return QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact));
}

// A null or unreadable body gives an empty object, not an error; company() relies on this while no
// company is stored.
QJsonObject rowOf(const QVariant &body) {
    return QJsonDocument::fromJson(body.toString().toUtf8()).object();
}

// How a statement gives a column's value: an expression and the values of its "?".
struct Given {
    QString sql;
    QVariantList values;
};

// The joined columns of `shape`, each with its expression (its values added
// to `values`); a column `given` holds takes that expression instead of the
// stored value.
QList<std::pair<QString, QString>>
joinedOf(const TableShape &shape, const QHash<QString, Given> &given, QVariantList &values) {
    QList<std::pair<QString, QString>> columns;
    for (const TableShape::Joined &joined : shape.joined) {
        QStringList parts;
        for (const QString &column : joined.columns) {
            if (!parts.isEmpty()) {
                // The values are added in the order their "?" stand in the text. Columns a and b,
                // with only a given as "?", make "COALESCE(?, '') || ? || COALESCE(b, '')", bound
                // to a's value and then the separator.
                parts.append(QStringLiteral("?"));
                values.append(QString(QChar(TableShape::separator)));
            }
            const auto expression = given.constFind(column);
            if (expression != given.cend()) {
                // COALESCE is needed because joining anything to NULL in SQL gives NULL: one empty
                // column would blank the whole joined text.
                parts.append(QStringLiteral("COALESCE(%1, '')").arg(expression->sql));
                values += expression->values;
            } else {
                parts.append(QStringLiteral("COALESCE(%1, '')").arg(column));
            }
        }
        columns.append({joined.name, parts.join(QLatin1String(" || "))});
    }
    return columns;
}

// Brings up to date the copies (TableShape::Copied) of `table`'s rows: in
// each table that keeps some, every copy takes the expression `valueOf` gives
// it, in the rows `rowsOf` selects by their column that names the copied row.
// Only the rows whose copy differs are written (a client's other changes
// leave its orders as they are).
void copyOut(Database &database, const QString &table,
             const std::function<Given(const TableShape &, const TableShape::Copied &)> &valueOf,
             const std::function<Given(const QString &by)> &rowsOf) {
    for (const TableShape &shape : TableShape::all()) {
        QStringList assignments;
        QStringList differences;
        QVariantList assigned;
        QVariantList compared;
        QHash<QString, Given> given;
        QString by;
        for (const TableShape::Copied &copied : shape.copied) {
            // The statement below selects its rows by a single column, so the copies a shape keeps
            // from one table must all go by the same one.
            if (copied.from != table)
                continue;
            by = copied.by;
            const Given value = valueOf(shape, copied);
            assignments.append(copied.name + QStringLiteral(" = ") + value.sql);
            // IS DISTINCT FROM counts NULL as a value. With <> a copy going from or to NULL would
            // compare as NULL, and its row would be passed over.
            differences.append(copied.name + QStringLiteral(" IS DISTINCT FROM ") + value.sql);
            // The expression stands twice in the statement, in SET and in the comparison, so its
            // values are bound twice. They are kept in two lists because the values of the joined
            // columns and of the row selection come between them.
            assigned += value.values;
            compared += value.values;
            given.insert(copied.name, value);
        }
        if (assignments.isEmpty())
            continue;
        // The joined columns are built from the new expressions: inside one UPDATE a column's name
        // still reads its old value, which would leave the joined text one change behind.
        for (const auto &[name, expression] : joinedOf(shape, given, assigned))
            assignments.append(name + QStringLiteral(" = ") + expression);
        const Given rows = rowsOf(by);
        database.run(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND (%4)")
                         .arg(shape.table, assignments.join(QLatin1String(", ")), rows.sql,
                              differences.join(QLatin1String(" OR "))),
                     assigned + rows.values + compared);
    }
}
} // namespace

const QStringList &Store::tables() {
    static const QStringList names = [] {
        QStringList all;
        for (const TableShape &shape : TableShape::all())
            all.append(shape.table);
        return all;
    }();
    return names;
}

std::optional<QJsonObject> Store::readFile(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    return document.object();
}

// The thread that makes the store takes over the connection it is given; other threads open theirs
// from _place. The place is copied in the initializer, before the connection is moved away.
Store::Store(std::unique_ptr<Database> database)
    : _place(database->place()) {
    local().database = std::move(database);
}

// The other threads' connections closed as their threads ended.
Store::~Store() {
    // Setting the thread's data to null makes QThreadStorage delete the Local held there, and this
    // thread's connection with it.
    _locals.setLocalData(nullptr);
}

Store::Local &Store::local() const {
    if (!_locals.hasLocalData())
        _locals.setLocalData(new Local);
    return *_locals.localData();
}

// Opens the calling thread's connection when it has none. A failed attempt leaves `here.database`
// empty, so the next call tries again. The reference lasts only until reconnect() drops the
// connection, so take it afresh instead of keeping it.
Database &Store::database() const {
    Local &here = local();
    if (!here.database) {
        QString error;
        here.database = Database::connect(_place, &error);
        if (!here.database)
            throw DatabaseFailure(DatabaseFailure::Kind::Unreachable, error.toStdString());
    }
    return *here.database;
}

bool Store::answers() const {
    try {
        // Connecting may itself throw, so the call to database() has to stand inside the try as
        // well.
        return database().answers();
    } catch (const DatabaseFailure &) {
        return false;
    }
}

void Store::setWriteWait(std::chrono::milliseconds wait) {
    // The place is changed too because later connections are opened from it; the call below
    // reaches this thread's connection alone.
    _place.writeWait = wait;
    database().setWriteWait(wait);
}

bool Store::canWrite(QString *why) const {
    try {
        return database().canWrite(why);
    } catch (const DatabaseFailure &failure) {
        *why = QString::fromStdString(failure.what());
        return false;
    }
}

bool Store::reconnect() {
    // An SQLite file has no connection to lose (and the first connection to
    // a database in memory keeps it).
    if (_place.kind == Database::Kind::Postgres) {
        // Only the calling thread's connection is dropped. answers() then opens a new one through
        // database(), and the company is read again when next asked for.
        Local &here = local();
        here.company.reset();
        here.database.reset();
    }
    return answers();
}

bool Store::checkpoint(QString *error) {
    if (_place.kind != Database::Kind::Sqlite)
        return true;
    try {
        // The first column is 1 when a reader kept the checkpoint from ending.
        if (database().value(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt() == 0)
            return true;
        *error = QStringLiteral("the database's log could not be copied into its file");
    } catch (const std::exception &failure) {
        *error = QString::fromStdString(failure.what());
    }
    return false;
}

bool Store::isEmpty() const {
    // The company's row decides: a store loaded with a company and empty lists no longer counts as
    // empty.
    return !database().value(QStringLiteral("SELECT COUNT(*) FROM company")).toLongLong();
}

// Checks the whole content first and writes only then, so content that is refused leaves the store
// as it was. It begins no transaction itself: the caller's has to cover it, both to undo a
// statement that fails midway and to have commit() raise the versions. The rows are added to those
// already there, under their own identifiers.
bool Store::load(const QJsonObject &content, QString *error) {
    if (!content.value(QLatin1String("company")).isObject()) {
        *error = QStringLiteral("the data has no \"company\" object");
        return false;
    }
    // Tables that came after the first data files: such a file has none of their rows.
    static const QStringList later{QStringLiteral("drawers"), QStringLiteral("templates")};
    for (const QString &table : tables()) {
        const QJsonValue rows = content.value(table);
        // Only a missing list is forgiven, and only for the later tables: "drawers": null is
        // present but no array, and is refused below.
        if (rows.isUndefined() && later.contains(table))
            continue;
        if (!rows.isArray()) {
            *error = QStringLiteral("the data has no \"%1\" list").arg(table);
            return false;
        }
        for (const QJsonValue &row : rows.toArray()) {
            if (!row.isObject()) {
                *error = QStringLiteral("\"%1\" holds something that is not an object").arg(table);
                return false;
            }
        }
    }
    setCompany(content.value(QLatin1String("company")).toObject());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QString &table : tables()) {
        // The order of the tables does not matter to the copies: a row loaded before the one it
        // names gets its copies when that one is added, through copyToNaming().
        for (const QJsonValue &value : content.value(table).toArray()) {
            QJsonObject row = StoredAmounts::fromFile(table, value.toObject());
            // A file may keep the account links' tokens in clear; the store keeps them hashed.
            if (table == QLatin1String("users"))
                AccountLinks::hashClearTokens(row, now);
            add(table, row);
        }
    }
    return true;
}

void Store::begin(Database::Intent intent) {
    // Another thread or server may have changed the company since.
    Local &here = local();
    here.company.reset();
    here.touched.clear();
    database().begin(intent);
}

void Store::commit() {
    Local &here = local();
    // The versions rise inside the transaction, so that they appear together with the rows or not
    // at all. A table counts once however many of its rows were written: its first commit stores
    // 1, the next makes it 2.
    for (const QString &table : std::exchange(here.touched, {}))
        database().run(QStringLiteral("INSERT INTO table_versions (tbl, version) VALUES (?, 1) "
                                      "ON CONFLICT (tbl) DO UPDATE SET version = "
                                      "table_versions.version + 1"),
                       {table});
    database().commit();
}

void Store::rollback() {
    Local &here = local();
    // The company in memory may be one this transaction set, which the database is about to
    // forget.
    here.company.reset();
    here.touched.clear();
    // The member is used and not database(), which would open a connection only to undo nothing on
    // it.
    if (here.database)
        here.database->rollback();
}

bool Store::wrote() const {
    const Local &here = local();
    return here.database && here.database->wrote();
}

QJsonObject Store::company() const {
    // The copy in memory serves this thread until begin(), rollback(), reconnect() or setCompany()
    // replaces or drops it. What another thread commits is therefore seen only after one of these.
    std::optional<QJsonObject> &company = local().company;
    if (!company)
        company = rowOf(database().value(QStringLiteral("SELECT body FROM company WHERE id = 1")));
    return *company;
}

void Store::setCompany(const QJsonObject &company) {
    local().company = company;
    // Deleting and inserting serves a first company and a changed one alike and leaves a single
    // row, with id 1, the one company() reads. The company is not among the touched tables, so no
    // version rises for it.
    database().run(QStringLiteral("DELETE FROM company"));
    database().run(QStringLiteral("INSERT INTO company (id, body) VALUES (1, ?)"),
                   {bodyOf(company)});
}

// The statement's first column must be the body; others are ignored. The rows are all read out
// before the query is finished, so a caller may run further statements while it goes through them.
QList<QJsonObject> Store::select(const QString &sql, const QVariantList &values) const {
    QSqlQuery &query = database().run(sql, values);
    QList<QJsonObject> rows;
    while (query.next())
        rows.append(rowOf(query.value(0)));
    query.finish();
    return rows;
}

QList<qint64> Store::numbers(const QString &sql, const QVariantList &values) const {
    QSqlQuery &query = database().run(sql, values);
    QList<qint64> found;
    // A NULL comes out as 0, so a statement whose numbers may be NULL has to leave those rows out
    // itself.
    while (query.next())
        found.append(query.value(0).toLongLong());
    query.finish();
    return found;
}

QVariant Store::value(const QString &sql, const QVariantList &values) const {
    return database().value(sql, values);
}

QList<QVariantList> Store::records(const QString &sql, const QVariantList &values) const {
    QSqlQuery &query = database().run(sql, values);
    QList<QVariantList> found;
    while (query.next()) {
        QVariantList record;
        for (int column = 0; column < query.record().count(); ++column)
            record.append(query.value(column));
        found.append(record);
    }
    query.finish();
    return found;
}

void Store::change(const QString &sql, const QVariantList &values) {
    // Runs the statement as it is: the links, items, copies, joined columns and versions are not
    // brought up to date. A caller that changes what they derive from has to see to them.
    database().run(sql, values).finish();
}

// On SQLite, SqliteTextSearch's function where the connection has it; else
// GLOB, which skips to the next place the pattern's first character holds
// (instr compares at every place).
QString Store::containsText() const {
    // The text returned still has %1 for the column and one "?", which must be bound to
    // containedText() of the piece sought. Both ask the same connection whether it has the
    // function, so take the pair on one thread.
    if (_place.kind != Database::Kind::Sqlite)
        return QStringLiteral("strpos(%1, ?) > 0");
    return database().findsText()
               ? QLatin1String(SqliteTextSearch::name) + QStringLiteral("(%1, ?)")
               : QStringLiteral("%1 GLOB ?");
}

QVariant Store::containedText(const QString &text) const {
    if (_place.kind != Database::Kind::Sqlite || database().findsText())
        return text;
    // The pattern's own characters stand for themselves in brackets.
    QString pattern = QStringLiteral("*");
    pattern.reserve(text.size() + 2);
    // The text "a*b?" becomes "*a[*]b[?]*", which matches any text holding a*b? as written. A
    // closing bracket needs no such care, as it means something only after an opening one.
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'[')
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return QVariant(pattern + QLatin1Char('*'));
}

bool Store::indexesText() const {
    return _place.kind == Database::Kind::Sqlite;
}

std::optional<qint64> Store::rowsHolding(const QString &parts, const QString &text) const {
    // No answer means the connection lacks the function, and the caller has to count in another
    // way; it does not mean that no row was found.
    if (_place.kind != Database::Kind::Sqlite || !database().findsText())
        return std::nullopt;
    // Each row of `parts` answers for the texts joined in it, and the sum is the count: joins
    // holding 3 and 4 matches give 7. SUM over no rows is NULL, hence the COALESCE. `parts` goes
    // into the SQL as a table's name and cannot be bound.
    return database()
        .value(QStringLiteral("SELECT COALESCE(SUM(%1(texts, ?)), 0) FROM %2")
                   .arg(QLatin1String(SqliteTextSearch::rowsHolding), parts),
               {text})
        .toLongLong();
}

QList<QJsonObject> Store::rows(const QString &table) const {
    // The database gives `seq` when a row is inserted and an update leaves it be, so a replaced
    // row keeps its place in the list.
    return select(
        QStringLiteral("SELECT body FROM %1 ORDER BY seq").arg(TableShape::of(table).table), {});
}

// For tables with number identifiers; the users' are texts, which findUser() looks up.
std::optional<QJsonObject> Store::find(const QString &table, qint64 id) const {
    const QList<QJsonObject> found = select(
        QStringLiteral("SELECT body FROM %1 WHERE id = ?").arg(TableShape::of(table).table), {id});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QJsonObject Store::row(const QString &table, qint64 id) const {
    auto found = find(table, id);
    if (!found)
        throw MissingRow(table, QString::number(id));
    return *found;
}

std::optional<QJsonObject> Store::findUser(const QString &id) const {
    const QList<QJsonObject> found =
        select(QStringLiteral("SELECT body FROM users WHERE id = ?"), {id});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

qint64 Store::nextId(const QString &table) const {
    // MAX over an empty table is NULL, which reads as 0 and gives 1. Nothing is reserved: until a
    // row is written under the number, another call gets the same. Once the highest row is removed
    // its number is given again: with 1, 2 and 5 the next is 6, but 3 after 5 is gone.
    return database()
               .value(QStringLiteral("SELECT MAX(id) FROM %1").arg(TableShape::of(table).table))
               .toLongLong() +
           1;
}

QString Store::idText(const QString &table, const QJsonObject &row) const {
    const StoredRow stored = row;
    return TableShape::of(table).textIds ? stored.text("id") : QString::number(stored.id());
}

// Builds the parts of the statement that writes a row: the names and marks run side by side, the
// body first, then the shape's own columns, the copied ones and the joined ones. The names depend
// on the shape alone, which lets publish() get them from an empty row.
Store::Prepared Store::prepare(const TableShape &shape, const QJsonObject &row) const {
    const StoredRow stored = row;
    Prepared p;
    p.id = shape.textIds ? QVariant(stored.text("id")) : QVariant(stored.id());
    p.names = QStringList{QStringLiteral("body")};
    p.marks = QStringList{QStringLiteral("?")};
    p.values = QVariantList{bodyOf(row)};
    // Each column's expression, which the joined columns repeat: the row is
    // written whole by one statement (and its text index once).
    QHash<QString, Given> given;
    for (const TableShape::Column &column : shape.columns) {
        p.names.append(column.name);
        p.marks.append(QStringLiteral("?"));
        p.values.append(column.value(row));
        given.insert(column.name, {QStringLiteral("?"), {p.values.last()}});
    }
    for (const TableShape::Copied &copied : shape.copied) {
        const QString lookup = QStringLiteral("(SELECT s.%1 FROM %2 s WHERE s.id = ?)")
                                   .arg(copied.fromColumn, copied.from);
        p.names.append(copied.name);
        p.marks.append(lookup);
        // Up to here each name has exactly one value, so a position in `names` is also one in
        // `values`. The column `by` must therefore already be listed. The value bound is the
        // identifier looked up; when no such row exists the copy is NULL.
        p.values.append(p.values.at(p.names.indexOf(copied.by)));
        given.insert(copied.name, {lookup, {p.values.last()}});
    }
    // The joined columns bind no value or several, which would shift the positions used above and
    // in write(). They come last and keep their values in a list of their own.
    for (const auto &[name, expression] : joinedOf(shape, given, p.joinedValues)) {
        p.names.append(name);
        p.marks.append(expression);
    }
    return p;
}

QList<std::pair<QString, qint64>> Store::linksOf(const TableShape &shape, const QJsonObject &row) {
    QList<std::pair<QString, qint64>> links;
    for (const TableShape::Link &link : shape.links) {
        for (qint64 value : link.values(row))
            links.append({link.name, value});
    }
    // Sorted by name and then value, as storedLinks() sorts, so that write() can compare the two
    // lists directly.
    std::sort(links.begin(), links.end());
    return links;
}

// Writes the row first, then the copies other tables keep of it, and last its links and items,
// which go by the row's `seq`. It runs several statements and relies on the caller's transaction
// to keep them together.
void Store::write(const QString &table, const QJsonObject &row, bool adding) {
    const TableShape &shape = TableShape::of(table);
    const Prepared p = prepare(shape, row);
    const QVariant &id = p.id;
    const QStringList &names = p.names;
    const QStringList &marks = p.marks;
    // The values in the order of the marks: the joined ones last.
    const QVariantList written = p.values + p.joinedValues;
    if (adding) {
        database().run(
            QStringLiteral("INSERT INTO %1 (id, %2) VALUES (?, %3)")
                .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
            QVariantList{id} + written);
    } else {
        QStringList assignments;
        for (qsizetype i = 0; i < names.size(); ++i)
            assignments.append(names.at(i) + QStringLiteral(" = ") + marks.at(i));
        QSqlQuery &query = database().run(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                                              .arg(table, assignments.join(QLatin1String(", "))),
                                          written + QVariantList{id});
        // An UPDATE that finds no row is no error in SQL, so the missing row has to be noticed
        // here, before copies or links are written for it.
        if (query.numRowsAffected() == 0)
            throw MissingRow(table, id.toString());
    }
    local().touched.insert(table);
    // This is needed for added rows too, as others may already name the identifier. The values are
    // taken by position, so a column that others copy must be one of the shape's own: at a copied
    // column's position stands the identifier looked up, not its text.
    copyToNaming(table, id,
                 [&](const QString &column) { return p.values.at(names.indexOf(column)); });
    if (shape.links.isEmpty() && !shape.items)
        return;
    // The database chose `seq` at the insert, so it has to be read back.
    const QVariant seq =
        database().value(QStringLiteral("SELECT seq FROM %1 WHERE id = ?").arg(table), {id});
    QList<std::pair<QString, qint64>> links = linksOf(shape, row);
    // A changed row that names what it named leaves its links be: written
    // again, they would write their index's pages again.
    const bool sameLinks = !adding && !links.isEmpty() && storedLinks(table, seq) == links;
    // The items are always removed and written anew; the links go only when they differ. A row
    // that no longer names anything also ends here with its old links removed.
    if (!adding)
        removeBeside(shape, seq, !sameLinks);
    if (sameLinks)
        links.clear();
    for (const auto &[name, value] : links)
        database().run(
            QStringLiteral("INSERT INTO links (tbl, name, value, seq) VALUES (?, ?, ?, ?)"),
            {table, name, value, seq});
    if (shape.items) {
        const QString insertItem = shape.items->insert();
        // The table and `seq` are bound ahead of the item's own values, so insert() must list its
        // columns in that order.
        for (const QVariantList &item : shape.items->rows(row))
            database().run(insertItem, QVariantList{table, seq} + item);
    }
}

const QStringList &Store::stagedTables() {
    // Each of these has a second table named "staged_" and its name, with the same derived
    // columns. A table added here must keep no copies and no items, or stage() refuses it.
    static const QStringList tables{QStringLiteral("families"), QStringLiteral("parameters"),
                                    QStringLiteral("clients"), QStringLiteral("products"),
                                    QStringLiteral("pricesRange")};
    return tables;
}

QString Store::stagedTable(const QString &table) {
    // The name becomes part of the SQL, so only listed tables get through.
    if (!stagedTables().contains(table))
        throw std::logic_error("no staged table for " + table.toStdString());
    return QStringLiteral("staged_") + table;
}

// Keeps a row aside under `key` without touching the live table, derived just as write() would
// derive it. `n` sets its place among the rows published as new, and `replaces` says whether it
// will update a live row or be inserted.
void Store::stage(const QString &table, const QString &key, qint64 n, const QJsonObject &row,
                  bool replaces) {
    const TableShape &shape = TableShape::of(table);
    // What a staged row copies from another is read as it is published.
    if (!shape.copied.isEmpty() || shape.items)
        throw std::logic_error("a staged table copies nothing and has no items");
    const Prepared p = prepare(shape, row);
    database().run(QStringLiteral("INSERT INTO %1 (stage_key, stage_n, replaces, id, %2) "
                                  "VALUES (?, ?, ?, ?, %3)")
                       .arg(stagedTable(table), p.names.join(QLatin1String(", ")),
                            p.marks.join(QLatin1String(", "))),
                   QVariantList{key, n, int(replaces), p.id} + p.values + p.joinedValues);
    // Staged links go by identifier because a new row has no `seq` before it is published. They do
    // not say which table they belong to, so a key must serve one table only.
    for (const auto &[name, value] : linksOf(shape, row))
        database().run(QStringLiteral("INSERT INTO staged_links (stage_key, id, name, value) "
                                      "VALUES (?, ?, ?, ?)"),
                       {key, p.id, name, value});
}

qint64 Store::stagedCount(const QString &table, const QString &key) const {
    return database()
        .value(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE stage_key = ?").arg(stagedTable(table)),
            {key})
        .toLongLong();
}

// Moves all rows staged under `key` into the live table with a few statements, whatever their
// number. Unlike write() it does not throw when a row to replace is gone: the update finds
// nothing, and the row's links find no row to join.
void Store::publish(const QString &table, const QString &key) {
    const TableShape &shape = TableShape::of(table);
    const QString staged = stagedTable(table);
    const QStringList names = prepare(shape, QJsonObject()).names;
    QStringList assignments;
    for (const QString &name : names)
        assignments.append(QStringLiteral("%1 = s.%1").arg(name));
    const QString columns = names.join(QLatin1String(", "));
    // The old links must go before the new ones are inserted below, since nothing afterwards tells
    // the two apart.
    if (!shape.links.isEmpty())
        database().run(QStringLiteral("DELETE FROM links WHERE tbl = ? AND seq IN (SELECT t.seq "
                                      "FROM %1 t JOIN %2 s ON s.id = t.id WHERE s.stage_key = ? "
                                      "AND s.replaces = 1)")
                           .arg(table, staged),
                       {table, key});
    database().run(QStringLiteral("UPDATE %1 SET %2 FROM %3 s WHERE s.stage_key = ? AND "
                                  "s.replaces = 1 AND %1.id = s.id")
                       .arg(table, assignments.join(QLatin1String(", ")), staged),
                   {key});
    // Inserted in the order of stage_n, so that `seq`, and with it the order of rows(), follows
    // the order of staging.
    database().run(QStringLiteral("INSERT INTO %1 (id, %2) SELECT id, %2 FROM %3 WHERE "
                                  "stage_key = ? AND replaces = 0 ORDER BY stage_n")
                       .arg(table, columns, staged),
                   {key});
    // This has to follow the insert: only now do the new rows have the `seq` their links need.
    if (!shape.links.isEmpty())
        database().run(QStringLiteral("INSERT INTO links (tbl, name, value, seq) SELECT ?, l.name, "
                                      "l.value, t.seq FROM staged_links l JOIN %1 t ON t.id = l.id "
                                      "WHERE l.stage_key = ?")
                           .arg(table),
                       {table, key});
    // The rows concerned are found through the staged identifiers, so this must come before
    // dropStaged().
    copyToNamingStaged(table, key);
    local().touched.insert(table);
    dropStaged(table, key);
}

void Store::dropStaged(const QString &table, const QString &key) {
    database().run(QStringLiteral("DELETE FROM %1 WHERE stage_key = ?").arg(stagedTable(table)),
                   {key});
    database().run(QStringLiteral("DELETE FROM staged_links WHERE stage_key = ?"), {key});
}

void Store::dropAllStaged() {
    for (const QString &table : stagedTables())
        database().run(QStringLiteral("DELETE FROM %1").arg(stagedTable(table)));
    database().run(QStringLiteral("DELETE FROM staged_links"));
}

QHash<QString, qint64> Store::versions(const QStringList &tables) const {
    QHash<QString, qint64> found;
    // Every table asked for gets an answer, 0 when no commit has raised its version yet. Versions
    // of tables not asked for are passed over.
    for (const QString &table : tables)
        found.insert(table, 0);
    QSqlQuery &query = database().run(QStringLiteral("SELECT tbl, version FROM table_versions"));
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (found.contains(table))
            found.insert(table, query.value(1).toLongLong());
    }
    query.finish();
    return found;
}

QList<std::pair<QString, qint64>> Store::storedLinks(const QString &table,
                                                     const QVariant &seq) const {
    QList<std::pair<QString, qint64>> links;
    QSqlQuery &query = database().run(
        QStringLiteral("SELECT name, value FROM links WHERE tbl = ? AND seq = ?"), {table, seq});
    while (query.next())
        links.append({query.value(0).toString(), query.value(1).toLongLong()});
    query.finish();
    // Sorted here and not by the database, whose collation could order the names differently from
    // linksOf() and make equal lists look changed.
    std::sort(links.begin(), links.end());
    return links;
}

void Store::removeBeside(const TableShape &shape, const QVariant &seq, bool links) {
    // A null `seq` means the whole table, so a caller with one row in mind must first make sure
    // that its `seq` was found, as remove() does.
    const QString where =
        seq.isNull() ? QStringLiteral("tbl = ?") : QStringLiteral("tbl = ? AND seq = ?");
    const QVariantList values =
        seq.isNull() ? QVariantList{shape.table} : QVariantList{shape.table, seq};
    if (links && !shape.links.isEmpty())
        database().run(QStringLiteral("DELETE FROM links WHERE %1").arg(where), values);
    if (shape.items)
        database().run(QStringLiteral("DELETE FROM %1 WHERE %2").arg(shape.items->table, where),
                       values);
}

void Store::copyToNaming(const QString &table, const QVariant &id,
                         const std::function<QVariant(const QString &column)> &valueOf) {
    // A null identifier stands for a table that was emptied: every row that names one of its rows
    // has its copies set to NULL. Otherwise only the rows naming `id` are visited. The naming
    // column itself and the body stay as they are.
    copyOut(
        database(), table,
        [&](const TableShape &, const TableShape::Copied &copied) {
            return Given{QStringLiteral("?"),
                         {id.isNull() ? QVariant() : valueOf(copied.fromColumn)}};
        },
        [&](const QString &by) {
            return id.isNull() ? Given{by + QStringLiteral(" IS NOT NULL"), {}}
                               : Given{by + QStringLiteral(" = ?"), {id}};
        });
}

void Store::copyToNamingStaged(const QString &table, const QString &key) {
    copyOut(
        database(), table,
        [&](const TableShape &shape, const TableShape::Copied &copied) {
            // The values are read from the live rows by a subquery for each row, so publish() must
            // have updated and inserted them before.
            return Given{QStringLiteral("(SELECT src.%1 FROM %2 src WHERE src.id = %3.%4)")
                             .arg(copied.fromColumn, table, shape.table, copied.by),
                         {}};
        },
        [&](const QString &by) {
            return Given{QStringLiteral("%1 IN (SELECT id FROM %2 WHERE stage_key = ?)")
                             .arg(by, stagedTable(table)),
                         {key}};
        });
}

qint64 Store::insert(const QString &table, QJsonObject row) {
    const qint64 id = nextId(table);
    // Replaces any identifier the row came with; add() is the one that keeps it.
    row.insert(QStringLiteral("id"), id);
    write(table, row, true);
    return id;
}

void Store::add(const QString &table, const QJsonObject &row) {
    write(table, row, true);
}

void Store::replace(const QString &table, const QJsonObject &row) {
    write(table, row, false);
}

void Store::remove(const QString &table, qint64 id) {
    const QString name = TableShape::of(table).table;
    local().touched.insert(name);
    const QVariant seq =
        database().value(QStringLiteral("SELECT seq FROM %1 WHERE id = ?").arg(name), {id});
    // Checked before anything is deleted, since removeBeside() would take a null `seq` for the
    // whole table.
    if (seq.isNull())
        throw MissingRow(table, QString::number(id));
    removeBeside(TableShape::of(table), seq);
    database().run(QStringLiteral("DELETE FROM %1 WHERE seq = ?").arg(name), {seq});
    // With the row gone, the rows that name it lose their copies of it, and their joined texts are
    // built again without them.
    copyToNaming(name, id, [](const QString &) { return QVariant(); });
}

void Store::removeAll(const QString &table) {
    const QString name = TableShape::of(table).table;
    local().touched.insert(name);
    removeBeside(TableShape::of(table), QVariant());
    database().run(QStringLiteral("DELETE FROM %1").arg(name));
    copyToNaming(name, QVariant(), [](const QString &) { return QVariant(); });
}

QList<QJsonObject> Store::linked(const QString &table, const QString &link, qint64 value) const {
    return select(QStringLiteral("SELECT t.body FROM %1 t JOIN links l ON l.seq = t.seq "
                                 "WHERE l.tbl = ? AND l.name = ? AND l.value = ? ORDER BY t.seq")
                      .arg(TableShape::of(table).table),
                  {table, link, value});
}

QList<QJsonObject> Store::linkedToAny(const QString &table, const QString &link,
                                      const QList<qint64> &values) const {
    // An empty IN () is not valid SQL on every database, and no value can match anyway. Otherwise
    // three values make "IN (?, ?, ?)", bound after the table and the link.
    if (values.isEmpty())
        return {};
    QVariantList bound{table, link};
    QStringList marks;
    for (qint64 value : values) {
        bound.append(value);
        marks.append(QStringLiteral("?"));
    }
    // A row that names several of the values is read once.
    return select(
        QStringLiteral("SELECT t.body FROM %1 t WHERE t.seq IN (SELECT l.seq FROM links l "
                       "WHERE l.tbl = ? AND l.name = ? AND l.value IN (%2)) ORDER BY t.seq")
            .arg(TableShape::of(table).table, marks.join(QLatin1String(", "))),
        bound);
}

bool Store::isLinked(const QString &table, const QString &link, qint64 value) const {
    // The statement gives 1 for the first link found, or no row at all, which reads as null.
    return !database()
                .value(QStringLiteral("SELECT 1 FROM links WHERE tbl = ? AND name = ? AND "
                                      "value = ? LIMIT 1"),
                       {table, link, value})
                .isNull();
}

qint64 Store::highestLink(const QString &table, const QString &link) const {
    // Without any such link MAX is NULL, which reads as 0.
    return database()
        .value(QStringLiteral("SELECT MAX(value) FROM links WHERE tbl = ? AND name = ?"),
               {table, link})
        .toLongLong();
}

qint64 Store::highest(const QString &table, const QString &column) const {
    // An empty table gives 0 here too. The column's name goes into the SQL as it is, so it must be
    // one the code itself names.
    return database()
        .value(QStringLiteral("SELECT MAX(%2) FROM %1").arg(TableShape::of(table).table, column))
        .toLongLong();
}

QList<QJsonObject> Store::where(const QString &table, const QString &column,
                                const QVariant &value) const {
    // A null value finds nothing, since in SQL "= NULL" is never true, not even for a column that
    // is NULL.
    return select(QStringLiteral("SELECT body FROM %1 WHERE %2 = ? ORDER BY seq")
                      .arg(TableShape::of(table).table, column),
                  {value});
}

std::optional<QJsonObject> Store::latest(const QString &table) const {
    // The row inserted last, not the one changed last: an update does not move `seq`.
    const QList<QJsonObject> found =
        select(QStringLiteral("SELECT body FROM %1 ORDER BY seq DESC LIMIT 1")
                   .arg(TableShape::of(table).table),
               {});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}
