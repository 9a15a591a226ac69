/*
 * Carries a tax to and from JSON through one field table, and supplies the table's sort keys and
 * the placeholder tax.
 */
#include "contract/catalog/tax_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &TaxModel::id),
    JsonField::required("type", &TaxModel::type),
    JsonField::required("value", &TaxModel::value),
    JsonField::required("taxCode", &TaxModel::taxCode),
    JsonField::optional("percentCode", &TaxModel::percentCode),
    JsonField::required("taxOnTax", &TaxModel::taxOnTax),
    JsonField::required("useValue", &TaxModel::useValue),
};
} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QStringList &TaxModel::attributes() {
    static const QStringList keys{"Type",        "Value",    "TaxCode",
                                  "PercentCode", "TaxOnTax", "UseValue"};
    return keys;
}

TaxModel TaxModel::empty() {
    TaxModel tax;
    // Without this line the code would be unset, and the result would equal a default-constructed
    // TaxModel.
    tax.percentCode = 0;
    return tax;
}

TaxModel TaxModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void TaxModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
