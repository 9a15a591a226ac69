/*
 * Guards the writes to one table: the duplicate and in-use checks run before the store is changed,
 * so a refusal leaves the table as it was. The untyped operations turn a request body into a
 * stored row under a new or sent identifier, then pass it to the rules built from their own
 * fields. Refusals leave as exceptions, so a reply is only returned once the write has gone
 * through.
 */
#include "resources/shared/table_editing.h"

#include "http/fields.h"
#include "http/refusal.h"
#include "store/store.h"
#include "store/stored_row.h"
#include "store/table_shapes.h"

#include <algorithm>

namespace {
// Outer spaces are ignored too: " ab" equals "AB". A missing or non-string value reads as empty
// text.
bool sameText(const QJsonObject &a, const QJsonObject &b, const QString &key) {
    return a.value(key).toString().trimmed().compare(b.value(key).toString().trimmed(),
                                                     Qt::CaseInsensitive) == 0;
}

void refuseDuplicate(const Store &store, const TableRules &rules, const QJsonObject &row) {
    if (rules.uniqueKeys.isEmpty())
        return;
    // The row must already carry its identifier: the stored row with the same one is skipped
    // below, so a replacement does not clash with itself.
    const qint64 id = StoredRow(row).id();
    const QString first = rules.uniqueKeys.first();
    // The folded column only narrows the candidates; the comparison of all keys below still
    // decides.
    const QList<QJsonObject> candidates =
        rules.uniqueColumn.isEmpty()
            ? store.rows(rules.table)
            : store.where(rules.table, rules.uniqueColumn,
                          TableShape::folded(row.value(first).toString().trimmed()));
    for (const QJsonObject &other : candidates) {
        if (StoredRow(other).id() == id)
            continue;
        if (std::all_of(rules.uniqueKeys.cbegin(), rules.uniqueKeys.cend(),
                        [&](const QString &key) { return sameText(row, other, key); })) {
            QStringList values;
            for (const QString &key : rules.uniqueKeys)
                values.append(row.value(key).toString());
            throw Refusal(406, QStringLiteral("The %1 %2 is taken.")
                                   .arg(rules.uniqueKeys.join(QStringLiteral(" and ")),
                                        values.join(QStringLiteral(" / "))));
        }
    }
}
} // namespace

void TableRules::insert(Store &store, const QJsonObject &row) const {
    refuseDuplicate(store, *this, row);
    store.insert(table, row);
}

void TableRules::replace(Store &store, const QJsonObject &row) const {
    refuseDuplicate(store, *this, row);
    store.replace(table, row);
}

void TableRules::remove(Store &store, qint64 id) const {
    // Called only for its 404, ahead of the in-use check.
    store.row(table, id);
    if (inUse) {
        if (const auto reason = inUse(store, id))
            throw Refusal(inUseStatus, *reason);
    }
    store.remove(table, id);
}

Reply UntypedTableEditing::create(const Resources &r, const Call &call) const {
    rules().insert(r.store, row(r.store, call.fields(), r.store.nextId(table)));
    return Reply::done();
}

Reply UntypedTableEditing::update(const Resources &r, const Call &call) const {
    const Fields body = call.fields();
    const qint64 id = body.integer("id");
    // Stops an unknown identifier before the row is built.
    r.store.row(table, id);
    rules().replace(r.store, row(r.store, body, id));
    return Reply::done();
}

Reply UntypedTableEditing::remove(const Resources &r, const Call &call) const {
    rules().remove(r.store, call.fields().integer("id"));
    return Reply::done();
}
