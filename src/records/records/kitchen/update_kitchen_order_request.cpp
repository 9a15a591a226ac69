/*
 * Writes the order line's id and its product's id together.
 */
#include "records/kitchen/update_kitchen_order_request.h"

#include "platform/json/json_record.h"

void UpdateKitchenOrderRequest::toJson(JsonWriter &json) const {
    json.write("id", id).write("productId", productId);
}
