/*
 * Turns a product family into JSON and back through one field table, so a key renamed there
 * changes in both directions at once. A family sent without taxes still reads, leaving the
 * optional unset rather than holding an empty list.
 */
#include "contract/catalog/family_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &FamilyModel::id),
    JsonField::required("code", &FamilyModel::code),
    JsonField::required("name", &FamilyModel::name),
    JsonField::optional("taxes", &FamilyModel::taxes),
    JsonField::required("disableStockControl", &FamilyModel::disableStockControl),
};
} // namespace

#include "contract/catalog/family_model.h"

FamilyModel FamilyModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void FamilyModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
