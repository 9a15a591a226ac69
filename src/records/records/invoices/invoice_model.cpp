/*
 * Gives the invoice list its sort keys, reads its rows and works out each row's status on demand
 * from the invoice's state and three flags.
 */
#include "records/invoices/invoice_model.h"

#include "records/invoices/document_reading.h"
#include "records/invoices/sri_status.h"

const QStringList &InvoiceModel::attributes() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const QStringList keys{"Invoice.InvoiceNumber", "ClientName",    "ClientId",
                                  "Invoice.CreatedAt",     "Invoice.Total", "Invoice.State"};
    return keys;
}

QString InvoiceModel::sriStatus() const {
    return sriStatusMark(invoice.state, sendToSRI, authorizedSRI, errorSRI);
}

InvoiceModel InvoiceModel::fromJson(const JsonReader &json) {
    return readDocumentRow<InvoiceModel, InvoiceHeaderModel>(json, "invoice");
}
