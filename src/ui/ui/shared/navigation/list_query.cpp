/*
 * Turns a location's query parameters into the paging, sorting and search values of a list, and
 * those values into a pagination record.
 */
#include "ui/shared/navigation/list_query.h"

#include "ui/shared/navigation/router_state.h"

ListQuery ListQuery::read(const RouterState &state) {
    // Our own links always write a page from 1 up; anything else starts over.
    const std::optional<int> page = state.queryInt(QStringLiteral("page"));
    // The presence check guards the dereference: "3" gives 3, while "0", "-2" and "abc" give 1.
    return {
        .page = page && *page >= 1 ? *page : 1,
        .orderBy = state.queryParameter(QStringLiteral("orderBy")),
        .orderType = state.queryParameter(QStringLiteral("orderType")),
        .query = state.queryParameter(QStringLiteral("query")),
    };
}

PaginationMetadataModel ListQuery::record() const {
    return PaginationMetadataModel::initial().copyWith({
        .currentPage = page,
        .orderBy = orderBy,
        .orderType = orderType,
        .query = query,
    });
}
