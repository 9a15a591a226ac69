/*
 * Reads one credit-note line through the reader shared with other billed documents, naming
 * "creditNoteTaxDetails" as the key of the line's taxes.
 */
#include "records/credit_notes/credit_note_detail_model.h"

#include "records/invoices/document_reading.h"

CreditNoteDetailModel CreditNoteDetailModel::fromJson(const JsonReader &json) {
    return readDocumentLine<CreditNoteDetailModel, CreditNoteTaxDetailModel>(
        json, "creditNoteTaxDetails");
}
