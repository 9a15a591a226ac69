#include "resources/shared/sql_list.h"

#include "resources/shared/list_page.h"
#include "store/store.h"
#include "store/table_shapes.h"

#include <algorithm>

QString SqlList::wanted(const PageQuery &query) {
    return query.query ? TableShape::folded(query.query->trimmed()) : QString();
}

namespace {
// "t.seq IN (...)" for the rows `seqs` names, its marks rounded up to a few
// lengths (the rest bound to nothing), so that a search does not make a new
// statement for each number of rows it finds.
SqlList::Filter oneOfRows(const QList<qint64> &seqs) {
    qsizetype marks = 16;
    while (marks < seqs.size())
        marks *= 2;
    QVariantList values;
    for (qint64 seq : seqs)
        values.append(seq);
    values.resize(marks);
    return {QStringLiteral("t.seq IN (%1)")
                .arg(QStringList(marks, QStringLiteral("?")).join(QLatin1String(", "))),
            values};
}

QString within(const QString &sql) {
    return QLatin1Char('(') + sql + QLatin1Char(')');
}

QString whereOf(const QStringList &conditions) {
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
}
} // namespace

std::optional<QList<qint64>> SqlList::foundRows(const Store &store, const QString &sql,
                                                const QVariantList &values, int atMost) const {
    const QList<qint64> seqs = store.numbers(sql + QStringLiteral(" LIMIT %1").arg(atMost), values);
    if (seqs.size() >= atMost)
        return std::nullopt;
    return seqs;
}

bool SqlList::indexable(const Store &store, const QString &text) const {
    return !textIndex.isEmpty() && store.indexesText() && text.toUcs4().size() >= 3;
}

std::optional<QList<qint64>> SqlList::indexed(const Store &store, const QString &text) const {
    if (!indexable(store, text))
        return std::nullopt;
    QStringList columns;
    for (const QString &column : searched)
        columns.append(column.mid(column.indexOf(u'.') + 1));
    // The text as one phrase, in those columns only.
    const QString phrase =
        QStringLiteral("{%1} : \"%2\"")
            .arg(columns.join(u' '), QString(text).replace(u'"', QStringLiteral("\"\"")));
    return foundRows(store, QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ?").arg(textIndex),
                     {phrase}, indexedAtMost);
}

std::optional<SqlList::Window> SqlList::window(const Store &store, const PageQuery &query,
                                               const QList<Filter> &filters,
                                               const QList<Filter> &alsoFound) const {
    const QString direction = newestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
    QString order = QStringLiteral("t.seq ") + direction;
    const QString type = query.orderType.value_or(QString());
    if (query.orderBy && (type == QLatin1String("asc") || type == QLatin1String("desc"))) {
        const QString key = query.orderBy->toLower();
        const auto sort = std::find_if(sorts.cbegin(), sorts.cend(),
                                       [&key](const auto &pair) { return pair.first == key; });
        if (sort == sorts.cend())
            return std::nullopt;
        // Empty values first going up, last going down, as the in-memory sort.
        const QString nulls = type == QLatin1String("asc") ? QStringLiteral("NULLS FIRST")
                                                           : QStringLiteral("NULLS LAST");
        order = QStringLiteral("%1 %2 %3, %4").arg(sort->second, type.toUpper(), nulls, order);
    }

    QStringList conditions;
    QVariantList values;
    for (const Filter &filter : filters) {
        conditions.append(within(filter.sql));
        values += filter.values;
    }
    const QString text = wanted(query);
    std::optional<int> total;
    const auto count = [&] {
        return store
            .value(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(from, whereOf(conditions)),
                   values)
            .toInt();
    };
    if (!text.isEmpty()) {
        // The rows that hold the text, from the text index when it finds
        // few; else each row's searched columns are read (from their index:
        // see the migrations).
        QStringList any;
        QVariantList anyValues;
        const auto seqs = indexed(store, text);
        if (seqs) {
            const Filter rows = oneOfRows(*seqs);
            any.append(rows.sql);
            anyValues += rows.values;
        } else {
            for (const QString &column : searched) {
                any.append(store.containsText().arg(column));
                anyValues.append(store.containedText(text));
            }
        }
        for (const Filter &filter : alsoFound) {
            any.append(within(filter.sql));
            anyValues += filter.values;
        }
        conditions.append(within(any.join(QLatin1String(" OR "))));
        values += anyValues;
        // Few rows found: one pass finds them all, and the page reads only
        // those. When the text index found many, the rows are counted first
        // (a pass that stopped at the first many could read nearly as far as
        // the count), and only filters can leave few of them. Without
        // filters they are counted from the joined texts at once.
        const auto counted =
            !seqs && !searchParts.isEmpty() && filters.isEmpty() && alsoFound.isEmpty()
                ? store.rowsHolding(searchParts, text)
                : std::nullopt;
        const bool many = !seqs && (counted || indexable(store, text));
        if (many)
            total = counted ? int(*counted) : count();
        if (!many || (*total > 0 && *total < foundAtMost)) {
            if (const auto found = foundRows(
                    store, QStringLiteral("SELECT t.seq FROM %1%2").arg(from, whereOf(conditions)),
                    values, foundAtMost)) {
                const Filter rows = oneOfRows(*found);
                conditions = {rows.sql};
                values = rows.values;
                total = int(found->size());
            }
        }
    }
    const QString where = whereOf(conditions);

    Window window;
    window.total = total ? *total : count();
    window.page = ListPage::clampedPage(query, window.total);
    // No row holds the text: none is looked for.
    if (window.total == 0)
        return window;
    const int size = ListPage::sizeOf(query, window.total);
    window.rows =
        store.select(QStringLiteral("SELECT t.body FROM %1%2 ORDER BY %3 LIMIT ? OFFSET ?")
                         .arg(from, where, order),
                     values + QVariantList{size, qint64(window.page - 1) * size});
    return window;
}
