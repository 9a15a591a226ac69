/*
 * Reads one tax of an order line from JSON through a table that pairs each key with the member it
 * fills; fromJson only hands the reader to that table, where all seven keys are declared required.
 */
#include "records/orders/order_tax_detail_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &OrderTaxDetailModel::id),
    JsonField::required("companyId", &OrderTaxDetailModel::companyId),
    JsonField::required("orderDetailId", &OrderTaxDetailModel::orderDetailId),
    JsonField::required("taxId", &OrderTaxDetailModel::taxId),
    JsonField::required("value", &OrderTaxDetailModel::value),
    JsonField::required("useValue", &OrderTaxDetailModel::useValue),
    JsonField::required("totalTax", &OrderTaxDetailModel::totalTax),
};
} // namespace

OrderTaxDetailModel OrderTaxDetailModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
