/*
 * Converts the link between a family and a tax to and from JSON.
 */
#include "records/catalog/family_tax_model.h"

FamilyTaxModel FamilyTaxModel::fromJson(const JsonReader &json) {
    // The ids are required, but a missing family becomes an empty box and a missing tax the empty
    // tax.
    return {
        json.required<int>("id"),
        json.required<int>("familyId"),
        json.withDefault("family", Boxed<FamilyModel>()),
        json.required<int>("taxId"),
        json.withDefault("tax", TaxModel::empty()),
    };
}

void FamilyTaxModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("familyId", familyId)
        .write("family", family)
        .write("taxId", taxId)
        .write("tax", tax);
}
