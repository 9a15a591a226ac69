/*
 * Reads an invoice, with its client and its ERP and SRI flags, from JSON and derives its SRI mark
 * from what was read. It also holds the fixed list of the invoice's attribute keys.
 */
#include "domain/models/invoices/invoice_model.h"

#include "domain/models/invoices/sri_status.h"

// The list is built once, on the first call, and lives until the program ends, so callers may keep
// the reference.
const QStringList &InvoiceModel::attributes() {
    static const QStringList keys{"Invoice.InvoiceNumber", "ClientName",    "ClientId",
                                  "Invoice.CreatedAt",     "Invoice.Total", "Invoice.State"};
    return keys;
}

// Takes the state from the nested header but the three flags from this record; the ERP fields do
// not affect the mark.
QString InvoiceModel::sriStatus() const {
    return sriStatusMark(invoice.state, sendToSRI, authorizedSRI, errorSRI);
}

// The order of the values decides which member each one fills. The four bools in a row would
// compile in any order, so keep them as they are when adding a field. A missing "errorErp" is
// allowed; the other keys are required.
InvoiceModel InvoiceModel::fromJson(const JsonReader &json) {
    return {json.required<InvoiceHeaderModel>("invoice"),
            json.required<qint64>("clientId"),
            json.required<QString>("clientName"),
            json.required<QString>("clientRuc"),
            json.required<bool>("sendToERP"),
            json.required<bool>("sendToSRI"),
            json.required<bool>("authorizedSRI"),
            json.required<bool>("errorSRI"),
            json.optional<QString>("errorErp")};
}
