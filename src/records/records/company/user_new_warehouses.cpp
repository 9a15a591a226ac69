/*
 * Writes one user's grant as the user's identifier with a list of warehouse identifiers.
 */
#include "records/company/user_new_warehouses.h"

#include "platform/json/json_record.h"

void UserNewWarehouses::toJson(JsonWriter &json) const {
    json.write("userId", userId).write("warehousesIds", warehousesIds);
}
