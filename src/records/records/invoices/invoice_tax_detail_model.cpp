#include "records/invoices/invoice_tax_detail_model.h"

InvoiceTaxDetailModel InvoiceTaxDetailModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<qint64>("invoiceDetailId"),
            json.required<qint64>("taxId"),
            json.required<double>("value"),
            json.required<bool>("useValue"),
            json.required<double>("totalTax")};
}

void InvoiceTaxDetailModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("invoiceDetailId", invoiceDetailId)
        .write("taxId", taxId)
        .write("value", value)
        .write("useValue", useValue)
        .write("totalTax", totalTax);
}
