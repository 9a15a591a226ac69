/*
 * Reads a credit note, with its client and its ERP and SRI flags, from JSON and derives its SRI
 * mark from what was read. It also holds the fixed list of the credit note's attribute keys.
 */
#include "domain/models/credit_notes/credit_note_model.h"

#include "domain/models/invoices/sri_status.h"

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and every caller shares the same list.
const QStringList &CreditNoteModel::attributes() {
    static const QStringList keys{
        "CreditNote.InvoiceNumber", "ClientName",       "ClientId",
        "CreditNote.CreatedAt",     "CreditNote.Total", "CreditNote.State"};
    return keys;
}

// The mark rests on the header's state and the three SRI flags; sendToERP and errorErp have no
// part in it.
QString CreditNoteModel::sriStatus() const {
    return sriStatusMark(creditNote.state, sendToSRI, authorizedSRI, errorSRI);
}

// Values are matched by position, not by key. The four flags in a row are all bool and the two
// client strings share a type, so swapping neighbours would still compile. Only "errorErp" may be
// absent.
CreditNoteModel CreditNoteModel::fromJson(const JsonReader &json) {
    return {json.required<CreditNoteHeaderModel>("creditNote"),
            json.required<qint64>("clientId"),
            json.required<QString>("clientName"),
            json.required<QString>("clientRuc"),
            json.required<bool>("sendToERP"),
            json.required<bool>("sendToSRI"),
            json.required<bool>("authorizedSRI"),
            json.required<bool>("errorSRI"),
            json.optional<QString>("errorErp")};
}
