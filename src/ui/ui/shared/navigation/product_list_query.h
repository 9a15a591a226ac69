#pragma once

#include "ui/shared/navigation/list_query.h"

#include <QString>

#include <optional>

// The products list's location: the list values and the product filters.
struct ProductListQuery {
    ListQuery list{};
    std::optional<QString> category{};
    std::optional<QString> brand{};
    std::optional<QString> family{};
    std::optional<QString> unit{};
    std::optional<double> minPrice{};
    std::optional<double> maxPrice{};
    std::optional<double> minStock{};
    std::optional<double> maxStock{};

    // As ListQuery::read, with the filter texts as written and the bounds as
    // decimal numbers (absent when absent or not a number).
    static ProductListQuery read(const RouterState &state);

    PaginationMetadataModel record() const;

    bool operator==(const ProductListQuery &) const = default;
};
