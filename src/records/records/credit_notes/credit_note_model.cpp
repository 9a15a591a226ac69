/*
 * Gives the credit-note list its sort keys, its tax-authority mark and its JSON reading, the last
 * two through helpers shared with invoices.
 */
#include "records/credit_notes/credit_note_model.h"

#include "records/invoices/document_reading.h"
#include "records/invoices/sri_status.h"

const QStringList &CreditNoteModel::attributes() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList keys{
        "CreditNote.InvoiceNumber", "ClientName",       "ClientId",
        "CreditNote.CreatedAt",     "CreditNote.Total", "CreditNote.State"};
    return keys;
}

QString CreditNoteModel::sriStatus() const {
    // Worked out from the row's present state and flags on each call, so it cannot lag behind
    // them.
    return sriStatusMark(creditNote.state, sendToSRI, authorizedSRI, errorSRI);
}

CreditNoteModel CreditNoteModel::fromJson(const JsonReader &json) {
    return readDocumentRow<CreditNoteModel, CreditNoteHeaderModel>(json, "creditNote");
}
