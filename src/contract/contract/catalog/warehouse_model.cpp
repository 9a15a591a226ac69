/*
 * Carries a warehouse to and from JSON through one field table, in which the description alone may
 * be missing, and lists the settings table's sort keys.
 */
#include "contract/catalog/warehouse_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &WarehouseModel::id),
    JsonField::required("code", &WarehouseModel::code),
    JsonField::required("name", &WarehouseModel::name),
    JsonField::required("type", &WarehouseModel::type),
    JsonField::required("state", &WarehouseModel::state),
    JsonField::optional("description", &WarehouseModel::description),
};
} // namespace

// These keys are capitalised, unlike the JSON keys above, so the two sets are not interchangeable.
const QStringList &WarehouseModel::attributes() {
    static const QStringList keys{"Code", "Name", "Type", "State", "Description"};
    return keys;
}

WarehouseModel WarehouseModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void WarehouseModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
