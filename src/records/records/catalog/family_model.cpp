/*
 * Reads a family by position and writes it by name, with the same five keys both ways.
 */
#include "records/catalog/family_model.h"

FamilyModel FamilyModel::fromJson(const JsonReader &json) {
    // Taxes missing from the JSON stay absent, which remains distinct from an empty list.
    return {
        json.required<int>("id"),
        json.required<QString>("code"),
        json.required<QString>("name"),
        json.optional<QList<FamilyTaxModel>>("taxes"),
        json.required<bool>("disableStockControl"),
    };
}

void FamilyModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("code", code)
        .write("name", name)
        .write("taxes", taxes)
        .write("disableStockControl", disableStockControl);
}
