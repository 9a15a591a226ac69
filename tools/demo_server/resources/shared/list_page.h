#pragma once

#include "resources/shared/list_query.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One page of a list answer: the rows that match the search text, sorted by
// the requested column, cut to the page, under the list's key, with the
// "metadata" paging record that echoes the query.
class ListPage {
public:
    static constexpr int pageSize = 10;

    // `searched` names the fields the search text is looked for in, as dotted
    // paths into a row ("order.orderNumber"); a match ignores case and accents.
    static QJsonObject answer(const QString &listKey, QList<QJsonObject> rows,
                              const ListQuery &query, const QString &baseUrl,
                              const QStringList &searched);

    // The answer of one page of `total` rows, `shown` being the page's rows.
    static QJsonObject paged(const QString &listKey, const QJsonArray &shown,
                             const ListQuery &query, const QString &baseUrl, int total, int page);
    // The rows a page holds, and the page shown for the one asked (the last
    // for one past it).
    static int sizeOf(const ListQuery &query, int total);
    static int clampedPage(const ListQuery &query, int total);

    // The answer rows of stored rows, each built by `build`.
    template <typename Build>
    static QList<QJsonObject> built(const QList<QJsonObject> &stored, Build build) {
        QList<QJsonObject> rows;
        rows.reserve(stored.size());
        for (const QJsonObject &row : stored)
            rows.append(build(row));
        return rows;
    }

    // The same, as the rows of an answer.
    template <typename Build>
    static QJsonArray builtArray(const QList<QJsonObject> &stored, Build build) {
        QJsonArray rows;
        for (const QJsonObject &row : stored)
            rows.append(build(row));
        return rows;
    }

    // Rows whose fields at `paths` hold `text`, ignoring case and accents.
    static QList<QJsonObject> matching(const QList<QJsonObject> &rows, const QString &text,
                                       const QStringList &paths);
    // Sorts by "orderBy" ("Name", "Order.Total": the keys of the row, any case,
    // an embedded record by its name) in "orderType" ("asc", "desc"; anything
    // else leaves the order as it is).
    static void sort(QList<QJsonObject> &rows, const ListQuery &query);
};
