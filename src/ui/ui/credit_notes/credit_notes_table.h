#pragma once

#include "records/credit_notes/credit_note_kind.h"
#include "ui/documents/document_list_table.h"

// The credit-note screens have line tables of this name too.
namespace credit_notes {

// The credit-note list on the credit-notes page, in the table of the
// company's mode; its ERP sends depend on the company's "creditNoteAutoSync".
using CreditNotesTable = DocumentListTable<CreditNoteKind>;

} // namespace credit_notes
