/*
 * Reads the query string of a list request into a ListQuery, or throws a refusal at the first
 * value it cannot read. Texts are passed on unchecked, and one that is left out stays apart from
 * one that is empty. Numbers and flags treat an empty value as left out.
 */
#include "resources/shared/list_query.h"

#include "http/refusal.h"

#include <algorithm>
#include <cmath>

namespace {
std::optional<QString> textOf(const QUrlQuery &query, const char *key) {
    const QString name = QLatin1String(key);
    if (!query.hasQueryItem(name))
        return std::nullopt;
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

std::optional<double> numberOf(const QUrlQuery &query, const char *key) {
    const auto text = textOf(query, key);
    if (!text || text->isEmpty())
        return std::nullopt;
    bool ok = false;
    const double number = text->toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw Refusal::badInput(QStringLiteral("\"%1\" must be a number.").arg(QLatin1String(key)));
    return number;
}

bool flagOf(const QUrlQuery &query, const char *key) {
    const auto text = textOf(query, key);
    // The comparison minds case: "True" or "1" is neither word and is refused below.
    if (!text || text->isEmpty() || *text == QLatin1String("false"))
        return false;
    if (*text == QLatin1String("true"))
        return true;
    throw Refusal::badInput(
        QStringLiteral("\"%1\" must be true or false.").arg(QLatin1String(key)));
}
} // namespace

ListQuery ListQuery::read(const QUrlQuery &query) {
    ListQuery list;
    // A page left out keeps the default 1, but an empty "page=" is refused, unlike an empty number
    // or flag. Page 0 or -3 becomes 1; the upper end cannot be checked here because the number of
    // rows is not known yet.
    if (const auto page = textOf(query, "page")) {
        bool ok = false;
        list.page = page->toInt(&ok);
        if (!ok)
            throw Refusal::badInput(QStringLiteral("\"page\" must be a whole number."));
        // A page before the first is the first, as one after the last is the last.
        list.page = std::max(list.page, 1);
    }
    list.orderBy = textOf(query, "orderBy");
    // Not checked against "asc" and "desc" here; the sorting ignores any other word.
    list.orderType = textOf(query, "orderType");
    list.query = textOf(query, "query");
    list.category = textOf(query, "category");
    list.brand = textOf(query, "brand");
    list.family = textOf(query, "family");
    list.unit = textOf(query, "unit");
    list.minPrice = numberOf(query, "minPrice");
    list.maxPrice = numberOf(query, "maxPrice");
    list.minStock = numberOf(query, "minStock");
    list.maxStock = numberOf(query, "maxStock");
    list.warehouseFilter = flagOf(query, "warehouseFilter");
    list.completeProductsList = flagOf(query, "completeProductsList");
    list.isInvoice = flagOf(query, "isInvoice");
    return list;
}
