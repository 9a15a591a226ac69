/*
 * Carries the request for one page of a cash drawer to and from JSON, with one field table for
 * both directions.
 */
#include "contract/drawer/drawer_balance_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

#include <limits>

namespace {
// Bounds the length only: the words a filter or sort understands, such as "asc", are not checked
// here.
constexpr JsonBounds word = JsonBounds::text(Limits::maxText);

// A request without paging keys reads as page 1 with 5 documents, the same values the struct
// starts with, so keep the two in step. The range for itemsPerPage ends at 100, so 101 is outside
// it.
const JsonFields fields{
    JsonField::withDefault("page", &DrawerBalanceRequest::page, 1,
                           JsonBounds::range(1, std::numeric_limits<int>::max())),
    JsonField::withDefault("itemsPerPage", &DrawerBalanceRequest::itemsPerPage,
                           DrawerBalanceRequest::pageSize,
                           JsonBounds::range(1, DrawerBalanceRequest::mostPerPage)),
    JsonField::optional("date", &DrawerBalanceRequest::date),
    JsonField::optional("orderBy", &DrawerBalanceRequest::orderBy, word),
    JsonField::optional("orderType", &DrawerBalanceRequest::orderType, word),
    JsonField::optional("paymentOrder", &DrawerBalanceRequest::paymentOrder, word),
    JsonField::optional("selectedUser", &DrawerBalanceRequest::selectedUser, word),
    JsonField::optional("paymentType", &DrawerBalanceRequest::paymentType, word),
    JsonField::optional("documentType", &DrawerBalanceRequest::documentType, word),
};
} // namespace

DrawerBalanceRequest DrawerBalanceRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void DrawerBalanceRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
