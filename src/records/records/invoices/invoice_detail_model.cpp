/*
 * Reads an invoice line through the reader shared with credit notes and writes it back under the
 * same twelve keys.
 */
#include "records/invoices/invoice_detail_model.h"

#include "records/invoices/document_reading.h"

InvoiceDetailModel InvoiceDetailModel::fromJson(const JsonReader &json) {
    // The reader fills the line by position, and quantity to subtotal are five doubles in a row,
    // so reordering those members would mix up amounts without an error. The tax key must match
    // the one written below.
    return readDocumentLine<InvoiceDetailModel, InvoiceTaxDetailModel>(json, "invoiceTaxDetails");
}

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
