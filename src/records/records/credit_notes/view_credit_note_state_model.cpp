/*
 * Reads a stored credit note from JSON through a table of keys and members, and builds two
 * variants of the model: one that stands for no credit note, and one stripped of its printed
 * document.
 */
#include "records/credit_notes/view_credit_note_state_model.h"

#include "platform/json/json_fields.h"
#include "records/documents/document_bytes.h"

namespace {
// Both numbers and both dates are optional, so a credit note without them still opens. "pdfFile"
// is refused by noDocumentIn if it holds a value.
const JsonFields fields{
    JsonField::required("id", &ViewCreditNoteStateModel::id),
    JsonField::required("client", &ViewCreditNoteStateModel::client),
    JsonField::required("products", &ViewCreditNoteStateModel::products),
    JsonField::required("state", &ViewCreditNoteStateModel::state),
    JsonField::optional("comment", &ViewCreditNoteStateModel::comment),
    JsonField::optional("seller", &ViewCreditNoteStateModel::seller),
    JsonField::optional("secondSeller", &ViewCreditNoteStateModel::secondSeller),
    JsonField::required("payments", &ViewCreditNoteStateModel::payments),
    JsonField::optional("invoiceNumber", &ViewCreditNoteStateModel::invoiceNumber),
    JsonField::optional("invoiceDate", &ViewCreditNoteStateModel::invoiceDate),
    JsonField::optional("creditNoteNumber", &ViewCreditNoteStateModel::creditNoteNumber),
    JsonField::optional("creditNoteDate", &ViewCreditNoteStateModel::creditNoteDate),
    JsonField::readWith("pdfFile", &ViewCreditNoteStateModel::pdfFile, noDocumentIn),
    JsonField::optional("fileName", &ViewCreditNoteStateModel::fileName),
    JsonField::optional("pricesList", &ViewCreditNoteStateModel::pricesList),
};
} // namespace

ViewCreditNoteStateModel ViewCreditNoteStateModel::empty() {
    ViewCreditNoteStateModel model;
    // The two numbers are set to empty texts, not left unset. The defaulted comparison tells these
    // apart, so empty() does not equal a default-constructed model.
    model.invoiceNumber = QString();
    model.creditNoteNumber = QString();
    return model;
}

ViewCreditNoteStateModel ViewCreditNoteStateModel::withoutDocument() const {
    // Works on a copy, so the caller's model keeps its document. The bytes and the file name are
    // dropped together, so no name is left without its file.
    ViewCreditNoteStateModel copy = *this;
    copy.pdfFile.reset();
    copy.fileName.reset();
    return copy;
}

ViewCreditNoteStateModel ViewCreditNoteStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
