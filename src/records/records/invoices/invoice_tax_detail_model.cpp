/*
 * Reads and writes one tax of an invoice line from a single table, so both directions use the same
 * keys.
 */
#include "records/invoices/invoice_tax_detail_model.h"

#include "platform/json/json_fields.h"

namespace {
// Every entry is required, the flag included, because value cannot be understood without it. The
// tax amount is taken as it comes and not worked out again from value, so nothing here checks that
// the two agree.
const JsonFields fields{
    JsonField::required("id", &InvoiceTaxDetailModel::id),
    JsonField::required("companyId", &InvoiceTaxDetailModel::companyId),
    JsonField::required("invoiceDetailId", &InvoiceTaxDetailModel::invoiceDetailId),
    JsonField::required("taxId", &InvoiceTaxDetailModel::taxId),
    JsonField::required("value", &InvoiceTaxDetailModel::value),
    JsonField::required("useValue", &InvoiceTaxDetailModel::useValue),
    JsonField::required("totalTax", &InvoiceTaxDetailModel::totalTax),
};
} // namespace

#include "records/invoices/invoice_tax_detail_model.h"

InvoiceTaxDetailModel InvoiceTaxDetailModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void InvoiceTaxDetailModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
