/*
 * Reads and writes one payment type's total in the cash drawer.
 */
#include "records/drawer/drawer_balance_payments_model.h"

#include "platform/json/json_record.h"

DrawerBalancePaymentsModel DrawerBalancePaymentsModel::fromJson(const JsonReader &json) {
    // Values fill the struct by position. The first two are both texts, so swapping them would
    // still compile.
    return {json.required<QString>("paymentCode"), json.required<QString>("description"),
            json.requiredReal("value")};
}

void DrawerBalancePaymentsModel::toJson(JsonWriter &json) const {
    json.write("paymentCode", paymentCode).write("description", description).write("value", value);
}
