#pragma once

#include "contract/shared/page_query.h"
#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <type_traits>
#include <utility>

// One page of a list answer: the rows that match the search text, sorted by
// the requested column, cut to the page, under the list's key, with the
// "metadata" paging record that echoes the query.
class ListPage {
public:
    static constexpr int pageSize = 10;

    // `searched` names the fields the search text is looked for in, as dotted
    // paths into a row ("order.orderNumber"); a match ignores case and accents.
    static QJsonObject answer(const QString &listKey, const QList<QJsonObject> &rows,
                              const PageQuery &query, const QString &baseUrl,
                              const QStringList &searched);

    // The same, for a page answer of the shared records (its rows, then its
    // metadata): `rows` are searched and sorted by the keys they are written under.
    template <typename Answer, typename Row>
    static Answer answer(const QList<Row> &rows, const PageQuery &query, const QString &baseUrl,
                         const QStringList &searched) {
        QList<QJsonObject> written;
        written.reserve(rows.size());
        for (const auto &row : rows)
            written.append(QJsonDocument::fromJson(Json::encode(row)).object());
        const Arranged arranged = arrange(written, query, searched);
        QList<Row> shown;
        for (const qsizetype index : arranged.shown)
            shown.append(rows.at(index));
        return paged<Answer>(std::move(shown), query, baseUrl, arranged.total, arranged.page);
    }

    // The answer of one page of `total` rows, `shown` being the page's rows.
    template <typename Answer, typename Row>
    static Answer paged(QList<Row> shown, const PageQuery &query, const QString &baseUrl, int total,
                        int page) {
        return {std::move(shown), metadata(query, baseUrl, total, page)};
    }
    // What the answer says of its page.
    static PaginationMetadataModel metadata(const PageQuery &query, const QString &baseUrl,
                                            int total, int page);

    static QJsonObject paged(const QString &listKey, const QJsonArray &shown,
                             const PageQuery &query, const QString &baseUrl, int total, int page);
    // The rows a page holds, and the page shown for the one asked (the last
    // for one past it).
    static int sizeOf(const PageQuery &query, int total);
    static int clampedPage(const PageQuery &query, int total);

    // The answer rows of stored rows, each built by `build`.
    template <typename Build> static auto built(const QList<QJsonObject> &stored, Build build) {
        QList<std::invoke_result_t<Build &, const QJsonObject &>> rows;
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

private:
    // Whether the fields at `paths` of `row` hold the folded text `wanted`.
    static bool holds(const QJsonObject &row, const QString &wanted, const QStringList &paths);
    // Sorts `order` (indices of `rows`) by "orderBy" ("Name", "Order.Total": the
    // keys of the row, any case, an embedded record by its name) in
    // "orderType" ("asc", "desc"; anything else leaves the order as it is).
    static void sortOrder(QList<qsizetype> &order, const QList<QJsonObject> &rows,
                          const PageQuery &query);
    // Which of a list's rows a page shows, in order, and where it stands.
    struct Arranged {
        QList<qsizetype> shown;
        int total = 0;
        int page = 1;
    };
    static Arranged arrange(const QList<QJsonObject> &rows, const PageQuery &query,
                            const QStringList &searched);
};
