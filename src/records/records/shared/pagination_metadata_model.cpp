/*
 * Copies a page's metadata with some fields changed, and reads and writes it as JSON. The reader
 * and the writer use the same 22 keys, so a new field has to be added to both, and to copyWith if
 * callers may change it.
 */
#include "records/shared/pagination_metadata_model.h"

// The totals, the previous and next flags and the URLs are not among the changes. After
// currentPage goes from 1 to 2, hasPrevious still tells of page 1 until the server answers anew.
PaginationMetadataModel PaginationMetadataModel::copyWith(const Changes &changes) const {
    PaginationMetadataModel copy = *this;
    // The test asks whether a change is present, not what it holds: a minPrice of 0 or an
    // isInvoice of false overwrites the field, while an absent change leaves it alone.
    const auto set = [](auto &field, const auto &change) {
        if (change)
            field = *change;
    };
    set(copy.currentPage, changes.currentPage);
    set(copy.orderBy, changes.orderBy);
    set(copy.orderType, changes.orderType);
    set(copy.query, changes.query);
    set(copy.category, changes.category);
    set(copy.brand, changes.brand);
    set(copy.family, changes.family);
    set(copy.unit, changes.unit);
    set(copy.minPrice, changes.minPrice);
    set(copy.maxPrice, changes.maxPrice);
    set(copy.minStock, changes.minStock);
    set(copy.maxStock, changes.maxStock);
    set(copy.warehouseFilter, changes.warehouseFilter);
    set(copy.completeProductsList, changes.completeProductsList);
    set(copy.isInvoice, changes.isInvoice);
    return copy;
}

PaginationMetadataModel PaginationMetadataModel::fromJson(const JsonReader &json) {
    // The values are matched to the fields by position, so their order must be that of the
    // declaration. Swapping neighbours of one type, such as totalCount and totalPages, would still
    // compile. The last three flags may be missing from the JSON and then read as false.
    return {
        json.required<QString>("baseUrl"),
        json.required<int>("currentPage"),
        json.required<int>("totalCount"),
        json.required<int>("totalPages"),
        json.required<bool>("hasPrevious"),
        json.optional<QString>("previousUrl"),
        json.required<bool>("hasNext"),
        json.optional<QString>("nextUrl"),
        json.optional<QString>("orderBy"),
        json.optional<QString>("orderType"),
        json.optional<QString>("query"),
        json.optional<QString>("category"),
        json.optional<QString>("brand"),
        json.optional<QString>("family"),
        json.optional<QString>("unit"),
        json.optional<double>("minPrice"),
        json.optional<double>("maxPrice"),
        json.optional<double>("minStock"),
        json.optional<double>("maxStock"),
        json.withDefault("warehouseFilter", false),
        json.withDefault("completeProductsList", false),
        json.withDefault("isInvoice", false),
    };
}

void PaginationMetadataModel::toJson(JsonWriter &json) const {
    // The three flags that the reader may find missing are written each time, false included.
    json.write("baseUrl", baseUrl)
        .write("currentPage", currentPage)
        .write("totalCount", totalCount)
        .write("totalPages", totalPages)
        .write("hasPrevious", hasPrevious)
        .write("previousUrl", previousUrl)
        .write("hasNext", hasNext)
        .write("nextUrl", nextUrl)
        .write("orderBy", orderBy)
        .write("orderType", orderType)
        .write("query", query)
        .write("category", category)
        .write("brand", brand)
        .write("family", family)
        .write("unit", unit)
        .write("minPrice", minPrice)
        .write("maxPrice", maxPrice)
        .write("minStock", minStock)
        .write("maxStock", maxStock)
        .write("warehouseFilter", warehouseFilter)
        .write("completeProductsList", completeProductsList)
        .write("isInvoice", isInvoice);
}
