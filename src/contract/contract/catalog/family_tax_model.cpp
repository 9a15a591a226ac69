/*
 * Maps one default tax of a family to and from JSON. The two identifiers are required while the
 * family and tax records are not, so an entry sent without them still says which family and tax it
 * joins.
 */
#include "contract/catalog/family_tax_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &FamilyTaxModel::id),
    JsonField::required("familyId", &FamilyTaxModel::familyId),
    JsonField::withDefault("family", &FamilyTaxModel::family, Boxed<FamilyModel>()),
    JsonField::required("taxId", &FamilyTaxModel::taxId),
    JsonField::withDefault("tax", &FamilyTaxModel::tax, TaxModel::empty()),
};
} // namespace

#include "contract/catalog/family_tax_model.h"

FamilyTaxModel FamilyTaxModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void FamilyTaxModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
