#pragma once

#include "records/billing/billed_document_line_model.h"
#include "records/credit_notes/credit_note_tax_detail_model.h"

// One line of a credit note: the quantity returned, to its warehouse, with
// its taxes (CreditNoteTaxDetailModel).
using CreditNoteDetailModel = BilledDocumentLineModel<"creditNoteTaxDetails">;
