/*
 * Writes the board's family filter as two keys in one chain.
 */
#include "records/kitchen/kitchen_order_request.h"

#include "platform/json/json_record.h"

void KitchenOrderRequest::toJson(JsonWriter &json) const {
    json.write("family", family).write("isFamilySelected", isFamilySelected);
}
