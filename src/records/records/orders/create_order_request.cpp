/*
 * Writes a new order in one chain; comment and state are constants here, with no member behind
 * them.
 */
#include "records/orders/create_order_request.h"

void CreateOrderRequest::toJson(JsonWriter &json) const {
    json.write("clientId", clientId)
        .write("comment", QString())
        .write("state", "Created")
        .write("sellerId", sellerId)
        .write("secondSellerId", secondSellerId)
        .write("products", products);
}
