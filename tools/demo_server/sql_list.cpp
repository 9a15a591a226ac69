/*
 * Builds and runs the two statements behind one page of a list: a count of the matching rows, then
 * a select of one page of bodies. Filters and search text become one WHERE clause and one list of
 * bound values that both statements share. The values must be appended in the order in which their
 * ? marks appear in the SQL. The total from the first statement goes into the choice of page and
 * size for the second.
 */
#include "sql_list.h"

#include "list_page.h"
#include "store.h"

#include <algorithm>

QString SqlList::wanted(const ListQuery &query) {
    return query.query ? ListPage::folded(query.query->trimmed()) : QString();
}

std::optional<SqlList::Window> SqlList::window(const Store &store, const ListQuery &query,
                                               const QList<Filter> &filters,
                                               const QList<Filter> &alsoFound) const {
    const QString direction = newestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
    // Stays on as the last sort key, so that rows equal in the chosen column still come in a
    // settled order from page to page.
    QString order = QStringLiteral("t.seq ") + direction;
    bool joined = false;
    const QString type = query.orderType.value_or(QString());
    if (query.orderBy && (type == QLatin1String("asc") || type == QLatin1String("desc"))) {
        const QString key = query.orderBy->toLower();
        const auto sort = std::find_if(sorts.cbegin(), sorts.cend(),
                                       [&key](const auto &pair) { return pair.first == key; });
        // An unknown column gives no window at all, while an order type other than asc or desc
        // just leaves the order by seq.
        if (sort == sorts.cend())
            return std::nullopt;
        // Empty values first going up, last going down, as the in-memory sort.
        const QString nulls = type == QLatin1String("asc") ? QStringLiteral("NULLS FIRST")
                                                           : QStringLiteral("NULLS LAST");
        order = QStringLiteral("%1 %2 %3, %4").arg(sort->second, type.toUpper(), nulls, order);
        joined = !sort->second.startsWith(QLatin1String("t."));
    }

    QStringList conditions;
    QVariantList values;
    for (const Filter &filter : filters) {
        // The parentheses keep an OR inside a filter from reaching past it once the conditions are
        // joined with AND.
        conditions.append(QLatin1Char('(') + filter.sql + QLatin1Char(')'));
        values += filter.values;
    }
    const QString text = wanted(query);
    if (!text.isEmpty()) {
        QStringList any;
        for (const QString &column : searched) {
            // The text is bound once for each column, so containsText() must hold one ? for each.
            any.append(store.containsText().arg(column));
            values.append(text);
        }
        for (const Filter &filter : alsoFound) {
            any.append(QLatin1Char('(') + filter.sql + QLatin1Char(')'));
            values += filter.values;
        }
        conditions.append(QLatin1Char('(') + any.join(QLatin1String(" OR ")) + QLatin1Char(')'));
        joined = true;
    }
    // Filters alone do not bring in the joins, so the SQL of `filters` may name only what `from`
    // provides.
    const QString tables = joined && !joins.isEmpty() ? from + u' ' + joins : from;
    const QString where = conditions.isEmpty()
                              ? QString()
                              : QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));

    Window window;
    window.total =
        store.value(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(tables, where), values).toInt();
    window.page = ListPage::clampedPage(query, window.total);
    const int size = ListPage::sizeOf(query, window.total);
    // The size and offset are bound last because their marks follow those of the WHERE clause.
    // Page 3 with a size of 20 gives LIMIT 20 OFFSET 40; the product is taken in 64 bits so that a
    // high page cannot overflow an int.
    window.rows =
        store.select(QStringLiteral("SELECT t.body FROM %1%2 ORDER BY %3 LIMIT ? OFFSET ?")
                         .arg(tables, where, order),
                     values + QVariantList{size, qint64(window.page - 1) * size});
    return window;
}
