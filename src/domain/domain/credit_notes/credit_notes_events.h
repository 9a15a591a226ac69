#pragma once

#include "domain/billing/billed_documents_events.h"
#include "records/credit_notes/credit_note_kind.h"

// What the credit-notes page, its tables and its dialogs ask of
// CreditNotesBloc: the events of a list of billed documents, as the credit
// note's.
using CreditNotesEvents = billed::DocumentsEvents<CreditNoteKind>;
using SearchCreditNoteEvent = billed::SearchDocumentsEvent<CreditNoteKind>;
using ShowCancelCreditNoteEvent = billed::ShowCancelDocumentEvent<CreditNoteKind>;
using CancelCreditNoteEvent = billed::CancelDocumentEvent<CreditNoteKind>;

// The order and invoice lists have events of these names too.
namespace credit_notes {
using SendToSRIEvent = billed::SendToSRIEvent<CreditNoteKind>;
using SendToERPEvent = billed::SendToERPEvent<CreditNoteKind>;
// The list offers no button for it: the server's one send-all goes to the
// ERP, not to the tax authority.
using SendAllToERPEvent = billed::SendAllToERPEvent<CreditNoteKind>;
using ShowErrorERPEvent = billed::ShowErrorERPEvent<CreditNoteKind>;
} // namespace credit_notes
