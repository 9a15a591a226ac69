/*
 * Carries a new order to and from JSON through one field table; the client and the products are
 * required, the two sellers may be missing.
 */
#include "contract/orders/create_order_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// An order read without a state gets "Created", and one without a comment gets an empty text. The
// bound on products limits the number of lines, not the values inside them.
const JsonFields fields{
    JsonField::required("clientId", &CreateOrderRequest::clientId),
    JsonField::withDefault("comment", &CreateOrderRequest::comment, QString(),
                           JsonBounds::text(Limits::maxText)),
    JsonField::withDefault("state", &CreateOrderRequest::state, QStringLiteral("Created"),
                           JsonBounds::text(Limits::maxText)),
    JsonField::optional("sellerId", &CreateOrderRequest::sellerId),
    JsonField::optional("secondSellerId", &CreateOrderRequest::secondSellerId),
    JsonField::required("products", &CreateOrderRequest::products,
                        JsonBounds::items(Limits::maxListItems)),
};
} // namespace

CreateOrderRequest CreateOrderRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CreateOrderRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
