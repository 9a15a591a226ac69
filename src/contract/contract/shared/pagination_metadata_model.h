#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// The paging counters of the list on screen, as the server sends them under
// "metadata", together with the client's sort, search text and product
// filters. Never changed once built: copyWith makes the next one.
class PaginationMetadataModel {
public:
    QString baseUrl{};
    int currentPage = 1; // counted from 1
    int totalCount = 0;
    int totalPages = 0;
    bool hasPrevious = false;
    std::optional<QString> previousUrl{};
    bool hasNext = false;
    std::optional<QString> nextUrl{};
    std::optional<QString> orderBy{};   // a column name as the list's headers name it
    std::optional<QString> orderType{}; // "asc", "desc" or "" for no sort
    std::optional<QString> query{};     // search text
    std::optional<QString> category{};
    std::optional<QString> brand{};
    std::optional<QString> family{};
    std::optional<QString> unit{};
    std::optional<double> minPrice{};
    std::optional<double> maxPrice{};
    std::optional<double> minStock{};
    std::optional<double> maxStock{};
    bool warehouseFilter = false;
    bool completeProductsList = false;
    bool isInvoice = false;

    // The values copyWith may set, in the record's order:
    //   metadata.copyWith({.currentPage = 1, .query = text})
    // A value left out keeps the old one, so a field can be set but never
    // cleared: an emptied search box sets "" rather than nothing.
    struct Changes {
        std::optional<int> currentPage{};
        std::optional<QString> orderBy{};
        std::optional<QString> orderType{};
        std::optional<QString> query{};
        std::optional<QString> category{};
        std::optional<QString> brand{};
        std::optional<QString> family{};
        std::optional<QString> unit{};
        std::optional<double> minPrice{};
        std::optional<double> maxPrice{};
        std::optional<double> minStock{};
        std::optional<double> maxStock{};
        std::optional<bool> warehouseFilter{};
        std::optional<bool> completeProductsList{};
        std::optional<bool> isInvoice{};
    };
    PaginationMetadataModel copyWith(const Changes &changes) const;

    // Page 1 of nothing, no sort, no search, no filters: where every paged list
    // starts and where it searches again after a write.
    static PaginationMetadataModel initial() { return {}; }

    static PaginationMetadataModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const PaginationMetadataModel &) const = default;
};
