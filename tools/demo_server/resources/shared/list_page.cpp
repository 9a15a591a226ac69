/*
 * Searches, sorts and cuts a list of JSON rows in memory and describes the resulting page. The
 * work is done on indices into the rows, so a caller with typed rows can search their written form
 * and still return the typed ones. The search comes first, then the sort, then the cut, because
 * the total and the last page depend on how many rows matched. Page size and page number come from
 * the same two helpers for the cut and for the metadata, which keeps them in agreement. Nothing is
 * kept between calls.
 */
#include "resources/shared/list_page.h"

#include "store/table_shapes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>

namespace {
// The value at a dotted path; keys match in any case ("Order.Total" finds
// "order" then "total"). An embedded record stands for its name.
QJsonValue valueAt(const QJsonObject &row, const QString &path) {
    QJsonValue value(row);
    for (const QString &segment : path.split(u'.')) {
        const QJsonObject object = value.toObject();
        // Cleared before the search, so a key that is not there leaves Undefined. The next segment
        // then looks in an empty object and the whole path ends as Undefined.
        value = QJsonValue::Undefined;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key().compare(segment, Qt::CaseInsensitive) == 0) {
                value = it.value();
                break;
            }
        }
    }
    // Only the last value is replaced by its name, so a path can still go through a record to one
    // of its fields. A record without a name gives Undefined and sorts as empty.
    if (value.isObject())
        return value.toObject().value(QLatin1String("name"));
    return value;
}

QString textOf(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
    // Fifteen significant digits hide the rounding of binary fractions: a stored sum of 0.1 and
    // 0.2 is searched as 0.3.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// Missing and null first, then numbers by value, then texts without regard to
// case or accents.
int compare(const QJsonValue &a, const QJsonValue &b) {
    const bool aEmpty = a.isNull() || a.isUndefined();
    const bool bEmpty = b.isNull() || b.isUndefined();
    // With only a empty this gives 0 - 1 = -1 and a goes first; with both empty it gives 0 and
    // they count as equal.
    if (aEmpty || bEmpty)
        return int(bEmpty) - int(aEmpty);
    if (a.isDouble() && b.isDouble())
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    if (a.isBool() && b.isBool())
        return int(a.toBool()) - int(b.toBool());
    // Values of different kinds also end here, so a number beside a text is compared by its
    // written form.
    return TableShape::folded(textOf(a)).localeAwareCompare(TableShape::folded(textOf(b)));
}

} // namespace

bool ListPage::holds(const QJsonObject &row, const QString &wanted, const QStringList &paths) {
    return std::any_of(paths.cbegin(), paths.cend(), [&](const QString &path) {
        return TableShape::folded(textOf(valueAt(row, path))).contains(wanted);
    });
}

QList<QJsonObject> ListPage::matching(const QList<QJsonObject> &rows, const QString &text,
                                      const QStringList &paths) {
    // The wanted text is folded once here because holds folds only the fields. A blank text
    // filters nothing.
    const QString wanted = TableShape::folded(text.trimmed());
    if (wanted.isEmpty())
        return rows;
    QList<QJsonObject> found;
    for (const QJsonObject &row : rows) {
        if (holds(row, wanted, paths))
            found.append(row);
    }
    return found;
}

void ListPage::sortOrder(QList<qsizetype> &order, const QList<QJsonObject> &rows,
                         const PageQuery &query) {
    if (!query.orderBy || query.orderBy->isEmpty() || !query.orderType)
        return;
    const QString direction = query.orderType->toLower();
    if (direction != QLatin1String("asc") && direction != QLatin1String("desc"))
        return;
    const QString path = *query.orderBy;
    const bool descending = direction == QLatin1String("desc");
    // The comparison is turned round for a descending sort instead of reversing the list, so rows
    // with equal values keep their earlier order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int compared = compare(valueAt(rows.at(a), path), valueAt(rows.at(b), path));
        return descending ? compared > 0 : compared < 0;
    });
}

ListPage::Arranged ListPage::arrange(const QList<QJsonObject> &rows, const PageQuery &query,
                                     const QStringList &searched) {
    const QString wanted = query.query ? TableShape::folded(query.query->trimmed()) : QString();
    QList<qsizetype> order;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (wanted.isEmpty() || holds(rows.at(i), wanted, searched))
            order.append(i);
    }
    sortOrder(order, rows, query);

    Arranged arranged;
    // Counted after the search and before the cut: it is the number of matches, not of rows shown.
    arranged.total = int(order.size());
    const int size = sizeOf(query, arranged.total);
    arranged.page = clampedPage(query, arranged.total);
    // With 23 matches, pages of 10 and page 5 asked for, the page becomes 3, first is 20 and the
    // length is min(23, 30) - 20 = 3. With no match the page is 1 and both first and length are 0.
    const int first = (arranged.page - 1) * size;
    arranged.shown = order.mid(first, std::min(arranged.total, arranged.page * size) - first);
    return arranged;
}

QJsonObject ListPage::answer(const QString &listKey, const QList<QJsonObject> &rows,
                             const PageQuery &query, const QString &baseUrl,
                             const QStringList &searched) {
    const Arranged arranged = arrange(rows, query, searched);
    QJsonArray shown;
    for (const qsizetype index : arranged.shown)
        shown.append(rows.at(index));
    return paged(listKey, shown, query, baseUrl, arranged.total, arranged.page);
}

// At least 1 even for an empty complete list, since the callers divide by this size.
int ListPage::sizeOf(const PageQuery &query, int total) {
    // The complete list is one page, however long.
    return query.completeProductsList ? std::max(total, 1) : pageSize;
}

int ListPage::clampedPage(const PageQuery &query, int total) {
    const int size = sizeOf(query, total);
    // Rounds up: 23 rows in tens give (23 + 9) / 10 = 3 pages, and no rows give 0. The upper bound
    // below is therefore raised to 1, as std::clamp needs a low bound that is not above the high
    // one.
    const int pages = (total + size - 1) / size;
    return std::clamp(query.currentPage, 1, std::max(pages, 1));
}

PaginationMetadataModel ListPage::metadata(const PageQuery &query, const QString &baseUrl,
                                           int total, int page) {
    const int size = sizeOf(query, total);
    const int pages = (total + size - 1) / size;
    // Returns an optional so that it can stand opposite std::nullopt in the conditionals below.
    const auto pageUrl = [&](int number) -> std::optional<QString> {
        return QStringLiteral("%1?page=%2").arg(baseUrl).arg(number);
    };
    PaginationMetadataModel metadata = query;
    metadata.baseUrl = baseUrl;
    metadata.currentPage = page;
    metadata.totalCount = total;
    // An empty list has 0 pages while its current page is 1, so neither a previous nor a next page
    // is announced.
    metadata.totalPages = pages;
    metadata.hasPrevious = page > 1;
    metadata.previousUrl = page > 1 ? pageUrl(page - 1) : std::nullopt;
    metadata.hasNext = page < pages;
    metadata.nextUrl = page < pages ? pageUrl(page + 1) : std::nullopt;
    return metadata;
}

QJsonObject ListPage::paged(const QString &listKey, const QJsonArray &shown, const PageQuery &query,
                            const QString &baseUrl, int total, int page) {
    return {
        {listKey, shown},
        {QStringLiteral("metadata"),
         QJsonDocument::fromJson(Json::encode(metadata(query, baseUrl, total, page))).object()}};
}
