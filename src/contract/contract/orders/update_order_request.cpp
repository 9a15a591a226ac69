/*
 * Converts an order edit between JSON and UpdateOrderRequest through one shared table, so a key
 * renamed there changes in both directions.
 */
#include "contract/orders/update_order_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// The longest name of an order's state ("Active", "Cancelled", ...) with room to spare.
constexpr qsizetype stateLength = 20;

// id, clientId and products must be present; a missing comment or state reads as empty text, and a
// missing seller as no value. The bounds come to 300 characters for comment, 20 for state and
// 1,000 lines for products.
const JsonFields fields{
    JsonField::required("id", &UpdateOrderRequest::id),
    JsonField::required("clientId", &UpdateOrderRequest::clientId),
    JsonField::withDefault("comment", &UpdateOrderRequest::comment, QString(),
                           JsonBounds::text(Limits::maxText)),
    JsonField::withDefault("state", &UpdateOrderRequest::state, QString(),
                           JsonBounds::text(stateLength)),
    JsonField::optional("sellerId", &UpdateOrderRequest::sellerId),
    JsonField::optional("secondSellerId", &UpdateOrderRequest::secondSellerId),
    JsonField::required("products", &UpdateOrderRequest::products,
                        JsonBounds::items(Limits::maxListItems)),
};
} // namespace

UpdateOrderRequest UpdateOrderRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void UpdateOrderRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
