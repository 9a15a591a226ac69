/*
 * Extends the plain list query with product filters, reading both from the same location and
 * merging both into one pagination record.
 */
#include "ui/shared/navigation/product_list_query.h"

#include "ui/shared/navigation/router_state.h"

ProductListQuery ProductListQuery::read(const RouterState &state) {
    // For "?page=2&minPrice=abc&maxPrice=9.5" the list part has page 2, minPrice is absent and
    // maxPrice is 9.5.
    return {
        .list = ListQuery::read(state),
        .category = state.queryParameter(QStringLiteral("category")),
        .brand = state.queryParameter(QStringLiteral("brand")),
        .family = state.queryParameter(QStringLiteral("family")),
        .unit = state.queryParameter(QStringLiteral("unit")),
        .minPrice = state.queryDouble(QStringLiteral("minPrice")),
        .maxPrice = state.queryDouble(QStringLiteral("maxPrice")),
        .minStock = state.queryDouble(QStringLiteral("minStock")),
        .maxStock = state.queryDouble(QStringLiteral("maxStock")),
    };
}

PaginationMetadataModel ProductListQuery::record() const {
    // Starting from the list's own record keeps its page, sort and search beside the filters.
    return list.record().copyWith({
        .category = category,
        .brand = brand,
        .family = family,
        .unit = unit,
        .minPrice = minPrice,
        .maxPrice = maxPrice,
        .minStock = minStock,
        .maxStock = maxStock,
    });
}
