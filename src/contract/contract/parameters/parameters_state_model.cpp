/*
 * Reads and writes the six parameter groups through one key-to-member table used in both
 * directions.
 */
#include "contract/parameters/parameters_state_model.h"

#include "platform/json/json_fields.h"

namespace {
// A group without entries still needs its key with an empty list, for example "tax": [], because a
// missing key does not count as empty.
const JsonFields fields{
    JsonField::required("families", &ParametersStateModel::families),
    JsonField::required("goods", &ParametersStateModel::goods),
    JsonField::required("warehouses", &ParametersStateModel::warehouses),
    JsonField::required("tax", &ParametersStateModel::tax),
    JsonField::required("brand", &ParametersStateModel::brand),
    JsonField::required("unitMeasurement", &ParametersStateModel::unitMeasurement),
};
} // namespace

ParametersStateModel ParametersStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ParametersStateModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
