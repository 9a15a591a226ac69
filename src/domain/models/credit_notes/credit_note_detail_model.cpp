/*
 * Reads one credit-note line from JSON through the template in document_reading.h, which is given
 * the line's type, its tax record's type and the key of its tax list.
 */
#include "domain/models/credit_notes/credit_note_detail_model.h"

#include "domain/models/invoices/document_reading.h"

CreditNoteDetailModel CreditNoteDetailModel::fromJson(const JsonReader &json) {
    return readDocumentLine<CreditNoteDetailModel, CreditNoteTaxDetailModel>(
        json, "creditNoteTaxDetails");
}
