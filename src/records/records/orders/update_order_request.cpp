/*
 * Writes an edited order as one JSON object, with its lines under "products" beside the header
 * values.
 */
#include "records/orders/update_order_request.h"

void UpdateOrderRequest::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("clientId", clientId)
        .write("comment", comment)
        .write("state", state)
        .write("sellerId", sellerId)
        .write("secondSellerId", secondSellerId)
        .write("products", products);
}
