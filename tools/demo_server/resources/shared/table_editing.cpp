#include "resources/shared/table_editing.h"

#include "http/fields.h"
#include "http/refusal.h"
#include "resources/shared/list_page.h"
#include "store/store.h"
#include "store/stored_row.h"
#include "store/table_shapes.h"

#include <algorithm>

namespace {
bool sameText(const QJsonObject &a, const QJsonObject &b, const QString &key) {
    return a.value(key).toString().trimmed().compare(b.value(key).toString().trimmed(),
                                                     Qt::CaseInsensitive) == 0;
}

void refuseDuplicate(const Store &store, const TableEditing &editing, const QJsonObject &row) {
    if (editing.uniqueKeys.isEmpty())
        return;
    const qint64 id = StoredRow(row).id();
    const QString first = editing.uniqueKeys.first();
    const QList<QJsonObject> candidates =
        editing.uniqueColumn.isEmpty()
            ? store.rows(editing.table)
            : store.where(editing.table, editing.uniqueColumn,
                          TableShape::folded(row.value(first).toString().trimmed()));
    for (const QJsonObject &other : candidates) {
        if (StoredRow(other).id() == id)
            continue;
        if (std::all_of(editing.uniqueKeys.cbegin(), editing.uniqueKeys.cend(),
                        [&](const QString &key) { return sameText(row, other, key); })) {
            QStringList values;
            for (const QString &key : editing.uniqueKeys)
                values.append(row.value(key).toString());
            throw Refusal(406, QStringLiteral("The %1 %2 is taken.")
                                   .arg(editing.uniqueKeys.join(QStringLiteral(" and ")),
                                        values.join(QStringLiteral(" / "))));
        }
    }
}
} // namespace

Reply TableEditing::create(const Resources &r, const Call &call) const {
    const QJsonObject added = row(r.store, call.fields(), r.store.nextId(table));
    refuseDuplicate(r.store, *this, added);
    r.store.insert(table, added);
    return Reply::done();
}

Reply TableEditing::update(const Resources &r, const Call &call) const {
    const Fields body = call.fields();
    const qint64 id = body.integer("id");
    r.store.row(table, id);
    const QJsonObject changed = row(r.store, body, id);
    refuseDuplicate(r.store, *this, changed);
    r.store.replace(table, changed);
    return Reply::done();
}

Reply TableEditing::remove(const Resources &r, const Call &call) const {
    const qint64 id = call.fields().integer("id");
    r.store.row(table, id);
    if (inUse) {
        if (const auto reason = inUse(r.store, id))
            throw Refusal(inUseStatus, *reason);
    }
    r.store.remove(table, id);
    return Reply::done();
}
