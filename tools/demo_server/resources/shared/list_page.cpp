#include "resources/shared/list_page.h"

#include "resources/shared/records.h"
#include "store/table_shapes.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

namespace {
// The value at a dotted path; keys match in any case ("Order.Total" finds
// "order" then "total"). An embedded record stands for its name.
QJsonValue valueAt(const QJsonObject &row, const QString &path) {
    QJsonValue value(row);
    for (const QString &segment : path.split(u'.')) {
        const QJsonObject object = value.toObject();
        value = QJsonValue::Undefined;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key().compare(segment, Qt::CaseInsensitive) == 0) {
                value = it.value();
                break;
            }
        }
    }
    if (value.isObject())
        return value.toObject().value(QLatin1String("name"));
    return value;
}

QString textOf(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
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
    if (aEmpty || bEmpty)
        return int(bEmpty) - int(aEmpty);
    if (a.isDouble() && b.isDouble())
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    if (a.isBool() && b.isBool())
        return int(a.toBool()) - int(b.toBool());
    return TableShape::folded(textOf(a)).localeAwareCompare(TableShape::folded(textOf(b)));
}

QJsonValue pageUrl(const QString &baseUrl, int page) {
    return QStringLiteral("%1?page=%2").arg(baseUrl).arg(page);
}
} // namespace

QList<QJsonObject> ListPage::matching(const QList<QJsonObject> &rows, const QString &text,
                                      const QStringList &paths) {
    const QString wanted = TableShape::folded(text.trimmed());
    if (wanted.isEmpty())
        return rows;
    QList<QJsonObject> found;
    for (const QJsonObject &row : rows) {
        const bool hit = std::any_of(paths.cbegin(), paths.cend(), [&](const QString &path) {
            return TableShape::folded(textOf(valueAt(row, path))).contains(wanted);
        });
        if (hit)
            found.append(row);
    }
    return found;
}

void ListPage::sort(QList<QJsonObject> &rows, const ListQuery &query) {
    if (!query.orderBy || query.orderBy->isEmpty() || !query.orderType)
        return;
    const QString direction = query.orderType->toLower();
    if (direction != QLatin1String("asc") && direction != QLatin1String("desc"))
        return;
    const QString path = *query.orderBy;
    const bool descending = direction == QLatin1String("desc");
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        const int order = compare(valueAt(a, path), valueAt(b, path));
        return descending ? order > 0 : order < 0;
    });
}

QJsonObject ListPage::answer(const QString &listKey, QList<QJsonObject> rows,
                             const ListQuery &query, const QString &baseUrl,
                             const QStringList &searched) {
    if (query.query)
        rows = matching(rows, *query.query, searched);
    sort(rows, query);

    const int total = int(rows.size());
    const int size = sizeOf(query, total);
    const int page = clampedPage(query, total);
    QJsonArray shown;
    for (int i = (page - 1) * size; i < std::min(total, page * size); ++i)
        shown.append(rows.at(i));
    return paged(listKey, shown, query, baseUrl, total, page);
}

int ListPage::sizeOf(const ListQuery &query, int total) {
    // The complete list is one page, however long.
    return query.completeProductsList ? std::max(total, 1) : pageSize;
}

int ListPage::clampedPage(const ListQuery &query, int total) {
    const int size = sizeOf(query, total);
    const int pages = (total + size - 1) / size;
    return std::clamp(query.page, 1, std::max(pages, 1));
}

QJsonObject ListPage::paged(const QString &listKey, const QJsonArray &shown, const ListQuery &query,
                            const QString &baseUrl, int total, int page) {
    const int size = sizeOf(query, total);
    const int pages = (total + size - 1) / size;
    const QJsonObject metadata{
        {QStringLiteral("baseUrl"), baseUrl},
        {QStringLiteral("currentPage"), page},
        {QStringLiteral("totalCount"), total},
        {QStringLiteral("totalPages"), pages},
        {QStringLiteral("hasPrevious"), page > 1},
        {QStringLiteral("previousUrl"), page > 1 ? pageUrl(baseUrl, page - 1) : QJsonValue::Null},
        {QStringLiteral("hasNext"), page < pages},
        {QStringLiteral("nextUrl"), page < pages ? pageUrl(baseUrl, page + 1) : QJsonValue::Null},
        {QStringLiteral("orderBy"), Records::orNull(query.orderBy)},
        {QStringLiteral("orderType"), Records::orNull(query.orderType)},
        {QStringLiteral("query"), Records::orNull(query.query)},
        {QStringLiteral("category"), Records::orNull(query.category)},
        {QStringLiteral("brand"), Records::orNull(query.brand)},
        {QStringLiteral("family"), Records::orNull(query.family)},
        {QStringLiteral("unit"), Records::orNull(query.unit)},
        {QStringLiteral("minPrice"), Records::orNull(query.minPrice)},
        {QStringLiteral("maxPrice"), Records::orNull(query.maxPrice)},
        {QStringLiteral("minStock"), Records::orNull(query.minStock)},
        {QStringLiteral("maxStock"), Records::orNull(query.maxStock)},
        {QStringLiteral("warehouseFilter"), query.warehouseFilter},
        {QStringLiteral("completeProductsList"), query.completeProductsList},
        {QStringLiteral("isInvoice"), query.isInvoice},
    };
    return {{listKey, shown}, {QStringLiteral("metadata"), metadata}};
}
