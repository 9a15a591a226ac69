/*
 * Reads and writes what the tax form saves, checking each field alone: the value has one range
 * whether it is a percentage or an amount per unit, since the table does not look at useValue.
 */
#include "contract/catalog/tax_requests.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// Tax codes and percent codes are whole numbers of at most five digits.
constexpr JsonBounds code = JsonBounds::range(0, Limits::maxTaxCode);

const JsonFields fields{
    JsonField::required("typeId", &CreateTaxRequest::typeId),
    JsonField::required("value", &CreateTaxRequest::value, JsonBounds::range(0, Limits::maxAmount)),
    JsonField::required("taxCode", &CreateTaxRequest::taxCode, code),
    JsonField::optional("percentCode", &CreateTaxRequest::percentCode, code),
    JsonField::withDefault("taxOnTax", &CreateTaxRequest::taxOnTax, QString(),
                           JsonBounds::text(Limits::maxText)),
    JsonField::withDefault("useValue", &CreateTaxRequest::useValue, false),
};
} // namespace

// A missing percentCode stays unset instead of becoming 0, so a caller can tell it from a code of
// 0 that was sent.
CreateTaxRequest CreateTaxRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CreateTaxRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
