#pragma once

#include "records/billing/billed_document_row_model.h"
#include "records/credit_notes/credit_note_header_model.h"

// One row of the credit-note list; its sort keys name "CreditNote".
using CreditNoteModel = BilledDocumentRowModel<CreditNoteHeaderModel, "creditNote", "CreditNote">;
