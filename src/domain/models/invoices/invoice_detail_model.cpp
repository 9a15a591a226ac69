/*
 * Converts one invoice line from and to JSON, with the same twelve keys in both directions, so a
 * line that was read can be written back under the names it came with.
 */
#include "domain/models/invoices/invoice_detail_model.h"

InvoiceDetailModel InvoiceDetailModel::fromJson(const JsonReader &json) {
    // The order is that of the record, not of the JSON. The four ids share a type, and so do the
    // five amounts from "quantity" to "subtotal", so a swap would compile and mix up the figures;
    // "price" stands apart, after the taxes.
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<qint64>("invoiceHeaderId"),
            json.required<qint64>("productId"),
            json.required<double>("quantity"),
            json.required<double>("total"),
            json.required<double>("discountTotal"),
            json.required<double>("taxTotal"),
            json.required<double>("subtotal"),
            json.required<QString>("warehouseCode"),
            json.required<QList<InvoiceTaxDetailModel>>("invoiceTaxDetails"),
            json.required<double>("price")};
}

// Each key written here is one that fromJson requires, so renaming or dropping a key has to be
// done in both methods. The taxes go out as a nested list, through the codec of
// InvoiceTaxDetailModel.
void InvoiceDetailModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("invoiceHeaderId", invoiceHeaderId)
        .write("productId", productId)
        .write("quantity", quantity)
        .write("total", total)
        .write("discountTotal", discountTotal)
        .write("taxTotal", taxTotal)
        .write("subtotal", subtotal)
        .write("warehouseCode", warehouseCode)
        .write("invoiceTaxDetails", invoiceTaxDetails)
        .write("price", price);
}
