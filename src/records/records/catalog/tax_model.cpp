/*
 * Supplies the attribute labels of a tax, a blank tax to start from, and the conversion to and
 * from JSON, whose reader and writer name the same seven keys.
 */
#include "records/catalog/tax_model.h"

const QStringList &TaxModel::attributes() {
    static const QStringList keys{"Type",        "Value",    "TaxCode",
                                  "PercentCode", "TaxOnTax", "UseValue"};
    return keys;
}

// An empty tax holds the percent code 0, not the absent code that a missing "percentCode" gives
// when read.
TaxModel TaxModel::empty() {
    TaxModel tax;
    tax.percentCode = 0;
    return tax;
}

// The values fill the members by position, so their order must follow the declarations in the
// class; swapping "id" and "taxCode", both int, would still compile.
TaxModel TaxModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),          json.required<ParameterModel>("type"),
        json.required<double>("value"),    json.required<int>("taxCode"),
        json.optional<int>("percentCode"), json.required<QString>("taxOnTax"),
        json.required<bool>("useValue"),
    };
}

void TaxModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("type", type)
        .write("value", value)
        .write("taxCode", taxCode)
        .write("percentCode", percentCode)
        .write("taxOnTax", taxOnTax)
        .write("useValue", useValue);
}
