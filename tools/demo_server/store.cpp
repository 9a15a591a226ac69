/*
 * Keeps the company object and a fixed set of named tables in memory, and turns them to and from
 * one JSON document. load() fills the memory from a parsed document, keepIn() sets the data file
 * and writes it, and commit() rewrites that file in full. The row methods scan a table from its
 * start and change memory only, so a caller must call commit() afterwards for a change to reach
 * the disk.
 */
#include "store.h"

#include "refusal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {
// A missing or text id reads as 0, a number that insert() does not give out. Rows with text ids
// therefore look alike to the methods that compare through here, which is why findUser() compares
// the text itself.
qint64 idOf(const QJsonObject &row) {
    return row.value(QLatin1String("id")).toInteger();
}
} // namespace

// load() demands each of these names and content() writes no others, so a table created through
// rows() under another name is not saved.
const QStringList &Store::tables() {
    static const QStringList names{
        QStringLiteral("roles"),      QStringLiteral("users"),       QStringLiteral("sellers"),
        QStringLiteral("parameters"), QStringLiteral("taxes"),       QStringLiteral("warehouses"),
        QStringLiteral("families"),   QStringLiteral("products"),    QStringLiteral("pricesRange"),
        QStringLiteral("clients"),    QStringLiteral("orders"),      QStringLiteral("invoices"),
        QStringLiteral("payments"),   QStringLiteral("creditNotes"), QStringLiteral("refunds"),
    };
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

bool Store::load(const QJsonObject &content, QString *error) {
    if (!content.value(QLatin1String("company")).isObject()) {
        *error = QStringLiteral("the data has no \"company\" object");
        return false;
    }
    // The old data is replaced as the reading goes: after a false return further down, the store
    // holds the new company and just the rows read so far.
    _company = content.value(QLatin1String("company")).toObject();
    _tables.clear();
    for (const QString &table : tables()) {
        const QJsonValue rows = content.value(table);
        if (!rows.isArray()) {
            *error = QStringLiteral("the data has no \"%1\" list").arg(table);
            return false;
        }
        QList<QJsonObject> &kept = _tables[table];
        for (const QJsonValue &row : rows.toArray()) {
            if (!row.isObject()) {
                *error = QStringLiteral("\"%1\" holds something that is not an object").arg(table);
                return false;
            }
            kept.append(row.toObject());
        }
    }
    return true;
}

bool Store::keepIn(const QString &path, QString *error) {
    // The path stays set even when this first write fails, so later calls of commit() go on trying
    // it.
    _dataFile = path;
    QSaveFile file(_dataFile);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(content()).toJson(QJsonDocument::Indented)) < 0 ||
        !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(_dataFile, file.errorString());
        return false;
    }
    return true;
}

// Writes the whole content rather than the last change, so a later write that succeeds also makes
// good an earlier one that failed. A failure is told on stderr alone: the caller does not learn of
// it, and the change stays in memory.
void Store::commit() const {
    if (_dataFile.isEmpty())
        return;
    // QSaveFile writes a temporary file and renames it over the old one, so a
    // stop half-way keeps the previous data whole.
    QSaveFile file(_dataFile);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(content()).toJson(QJsonDocument::Indented)) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "kelo-demo-server: could not write %s: %s\n", qPrintable(_dataFile),
                     qPrintable(file.errorString()));
    }
}

QJsonObject Store::content() const {
    QJsonObject content{{QStringLiteral("company"), _company}};
    for (const QString &table : tables()) {
        QJsonArray rows;
        // A table not in the hash gives an empty list here, so the document still has every list
        // that load() asks for.
        for (const QJsonObject &row : _tables.value(table))
            rows.append(row);
        content.insert(table, rows);
    }
    return content;
}

// An unknown table gives a shared empty list and is not created, unlike in the overload below. The
// list is static so that the returned reference outlives the call.
const QList<QJsonObject> &Store::rows(const QString &table) const {
    static const QList<QJsonObject> none;
    const auto it = _tables.constFind(table);
    return it == _tables.cend() ? none : *it;
}

// Creates the table when it is missing. Adding another table may move the lists within the hash,
// so the reference should not be held across that.
QList<QJsonObject> &Store::rows(const QString &table) {
    return _tables[table];
}

// Gives a copy, which later changes to the table do not touch; row() gives a reference into the
// table, which holds only until the table changes.
std::optional<QJsonObject> Store::find(const QString &table, qint64 id) const {
    const QList<QJsonObject> &all = rows(table);
    const auto it = std::find_if(all.cbegin(), all.cend(),
                                 [id](const QJsonObject &row) { return idOf(row) == id; });
    if (it == all.cend())
        return std::nullopt;
    return *it;
}

const QJsonObject &Store::row(const QString &table, qint64 id) const {
    const QList<QJsonObject> &all = rows(table);
    const auto it = std::find_if(all.cbegin(), all.cend(),
                                 [id](const QJsonObject &row) { return idOf(row) == id; });
    if (it == all.cend())
        throw Refusal::notFound(QStringLiteral("Nothing in %1 has the id %2.").arg(table).arg(id));
    return *it;
}

std::optional<QJsonObject> Store::findUser(const QString &id) const {
    for (const QJsonObject &user : rows(QStringLiteral("users"))) {
        if (user.value(QLatin1String("id")).toString() == id)
            return user;
    }
    return std::nullopt;
}

// One past the highest id in use: ids 1, 2 and 7 give 8, and an empty table gives 1. Gaps are not
// filled, but once the row with the highest id is removed, its id is given out again.
qint64 Store::nextId(const QString &table) const {
    qint64 highest = 0;
    for (const QJsonObject &row : rows(table))
        highest = std::max(highest, idOf(row));
    return highest + 1;
}

qint64 Store::insert(const QString &table, QJsonObject row) {
    const qint64 id = nextId(table);
    // Overwrites any id that the caller's row already had.
    row.insert(QStringLiteral("id"), id);
    rows(table).append(row);
    return id;
}

// The new row takes the old one's place in the list, so the order of the table does not change. It
// replaces the whole row: fields absent from `row` are lost.
void Store::replace(const QString &table, const QJsonObject &row) {
    for (QJsonObject &kept : rows(table)) {
        if (idOf(kept) == idOf(row)) {
            kept = row;
            return;
        }
    }
    throw Refusal::notFound(
        QStringLiteral("Nothing in %1 has the id %2.").arg(table).arg(idOf(row)));
}

void Store::remove(const QString &table, qint64 id) {
    QList<QJsonObject> &all = rows(table);
    // Takes out every row with this id, and the number removed tells whether there was one.
    const auto removed = all.removeIf([id](const QJsonObject &row) { return idOf(row) == id; });
    if (removed == 0)
        throw Refusal::notFound(QStringLiteral("Nothing in %1 has the id %2.").arg(table).arg(id));
}
