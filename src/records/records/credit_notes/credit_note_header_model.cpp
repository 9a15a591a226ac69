/*
 * Turns the server's JSON for a credit-note header into the model. One table pairs each JSON key
 * with its member, and fromJson hands the reader to that table.
 */
#include "records/credit_notes/credit_note_header_model.h"

#include "platform/json/json_fields.h"

namespace {
// The optional entries are the ones whose members are std::optional, so a header without its
// client, source invoice, comment or lines still reads. A member added to the class needs an entry
// here too, or it is not filled from the answer.
const JsonFields fields{
    JsonField::required("id", &CreditNoteHeaderModel::id),
    JsonField::required("companyId", &CreditNoteHeaderModel::companyId),
    JsonField::required("userId", &CreditNoteHeaderModel::userId),
    JsonField::required("clientId", &CreditNoteHeaderModel::clientId),
    JsonField::optional("client", &CreditNoteHeaderModel::client),
    JsonField::optional("invoiceHeaderId", &CreditNoteHeaderModel::invoiceHeaderId),
    JsonField::required("invoiceNumber", &CreditNoteHeaderModel::invoiceNumber),
    JsonField::required("total", &CreditNoteHeaderModel::total),
    JsonField::required("discountTotal", &CreditNoteHeaderModel::discountTotal),
    JsonField::required("taxTotal", &CreditNoteHeaderModel::taxTotal),
    JsonField::required("subtotal", &CreditNoteHeaderModel::subtotal),
    JsonField::optional("comment", &CreditNoteHeaderModel::comment),
    JsonField::required("state", &CreditNoteHeaderModel::state),
    JsonField::required("createdAt", &CreditNoteHeaderModel::createdAt),
    JsonField::optional("creditNoteDetails", &CreditNoteHeaderModel::creditNoteDetails),
};
} // namespace

CreditNoteHeaderModel CreditNoteHeaderModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
