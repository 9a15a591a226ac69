/*
 * Reads the credit note being made from the server's answer, using one table of keys and members.
 */
#include "records/credit_notes/new_credit_note_state_model.h"

#include "platform/json/json_fields.h"
#include "records/documents/document_bytes.h"

namespace {
// The invoice's number is required here, although a stored credit note may lack it. "pdfFile" goes
// through noDocumentIn, which throws when the answer holds a value there and otherwise leaves the
// member unset, so reading never yields a printed document.
const JsonFields fields{
    JsonField::optional("id", &NewCreditNoteStateModel::id),
    JsonField::required("client", &NewCreditNoteStateModel::client),
    JsonField::required("products", &NewCreditNoteStateModel::products),
    JsonField::required("state", &NewCreditNoteStateModel::state),
    JsonField::optional("comment", &NewCreditNoteStateModel::comment),
    JsonField::required("sellers", &NewCreditNoteStateModel::sellers),
    JsonField::required("invoiceNumber", &NewCreditNoteStateModel::invoiceNumber),
    JsonField::optional("invoiceHeaderId", &NewCreditNoteStateModel::invoiceHeaderId),
    JsonField::optional("invoiceDate", &NewCreditNoteStateModel::invoiceDate),
    JsonField::readWith("pdfFile", &NewCreditNoteStateModel::pdfFile, noDocumentIn),
    JsonField::optional("fileName", &NewCreditNoteStateModel::fileName),
    JsonField::optional("pricesList", &NewCreditNoteStateModel::pricesList),
};
} // namespace

NewCreditNoteStateModel NewCreditNoteStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
