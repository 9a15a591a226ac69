/*
 * Converts one month's sales; fromJson fills the members by position, so its order must follow the
 * struct's.
 */
#include "records/statistics/sale_model.h"

#include "platform/json/json_record.h"

SaleModel SaleModel::fromJson(const JsonReader &json) {
    return {json.required<int>("month"), json.requiredAmountFromText("income")};
}

void SaleModel::toJson(JsonWriter &json) const {
    json.write("month", month).write("income", income);
}
