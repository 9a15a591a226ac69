#include "records/kitchen/kitchen_order_request.h"

void KitchenOrderRequest::toJson(JsonWriter &json) const {
    json.write("family", family).write("isFamilySelected", isFamilySelected);
}
