#pragma once

#include <QString>
#include <QUrlQuery>

#include <optional>

// The query of a list request, as the client's list query string writes it:
// "page", the sort, the search text, the product filters and three flags.
struct ListQuery {
    int page = 1;
    std::optional<QString> orderBy;
    std::optional<QString> orderType;
    std::optional<QString> query;
    std::optional<QString> category;
    std::optional<QString> brand;
    std::optional<QString> family;
    std::optional<QString> unit;
    std::optional<double> minPrice;
    std::optional<double> maxPrice;
    std::optional<double> minStock;
    std::optional<double> maxStock;
    bool warehouseFilter = false;
    bool completeProductsList = false;
    bool isInvoice = false;

    // Refuses (422) a page, bound or flag that is not written as the client writes it.
    static ListQuery read(const QUrlQuery &query);
};
