/*
 * Passes the order ids on as they stand, neither sorted nor stripped of duplicates.
 */
#include "records/invoices/generate_from_orders_request.h"

#include "platform/json/json_record.h"

void GenerateFromOrdersRequest::toJson(JsonWriter &json) const {
    json.write("ordersList", ordersList);
}
