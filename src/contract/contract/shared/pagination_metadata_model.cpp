/*
 * Ties the paging record to its JSON form and makes changed copies of it. One table of names and
 * member pointers serves both fromJson and toJson, so the two cannot drift apart. copyWith works
 * on the members directly and keeps its own list, so a new filter needs a row in the table, a
 * member in Changes and a line in copyWith.
 */
#include "contract/shared/pagination_metadata_model.h"

#include "platform/json/json.h"
#include "platform/json/json_fields.h"

namespace {
// The quoted names are the JSON keys: renaming a member leaves them as they are, while changing a
// key changes what is exchanged with the server. The three flags fall back to false.
const JsonFields fields{
    JsonField::required("baseUrl", &PaginationMetadataModel::baseUrl),
    JsonField::required("currentPage", &PaginationMetadataModel::currentPage),
    JsonField::required("totalCount", &PaginationMetadataModel::totalCount),
    JsonField::required("totalPages", &PaginationMetadataModel::totalPages),
    JsonField::required("hasPrevious", &PaginationMetadataModel::hasPrevious),
    JsonField::optional("previousUrl", &PaginationMetadataModel::previousUrl),
    JsonField::required("hasNext", &PaginationMetadataModel::hasNext),
    JsonField::optional("nextUrl", &PaginationMetadataModel::nextUrl),
    JsonField::optional("orderBy", &PaginationMetadataModel::orderBy),
    JsonField::optional("orderType", &PaginationMetadataModel::orderType),
    JsonField::optional("query", &PaginationMetadataModel::query),
    JsonField::optional("category", &PaginationMetadataModel::category),
    JsonField::optional("brand", &PaginationMetadataModel::brand),
    JsonField::optional("family", &PaginationMetadataModel::family),
    JsonField::optional("unit", &PaginationMetadataModel::unit),
    JsonField::optional("minPrice", &PaginationMetadataModel::minPrice),
    JsonField::optional("maxPrice", &PaginationMetadataModel::maxPrice),
    JsonField::optional("minStock", &PaginationMetadataModel::minStock),
    JsonField::optional("maxStock", &PaginationMetadataModel::maxStock),
    JsonField::withDefault("warehouseFilter", &PaginationMetadataModel::warehouseFilter, false),
    JsonField::withDefault("completeProductsList", &PaginationMetadataModel::completeProductsList,
                           false),
    JsonField::withDefault("isInvoice", &PaginationMetadataModel::isInvoice, false),
};
} // namespace

// The totals, baseUrl and the previous and next values cannot be changed here: after a change of
// page they still describe the page the copy was made from.
PaginationMetadataModel PaginationMetadataModel::copyWith(const Changes &changes) const {
    PaginationMetadataModel copy = *this;
    // Tests whether a change was given, not its value, so a flag given as false is switched off
    // and an empty text replaces the old one. With page 3 and brand "A", the changes {.currentPage
    // = 1, .query = ""} give page 1, an empty search and still brand "A".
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
    return fields.read(json);
}

void PaginationMetadataModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}

// Compiled beside the table, which is why this source includes json.h, while the header needs only
// json_fwd.h.
KELO_JSON_CODECS(PaginationMetadataModel);
