#pragma once

#include "domain/billing/billed_documents_states.h"
#include "records/credit_notes/credit_note_kind.h"

// The states of CreditNotesBloc: those of a list of billed documents, as the
// credit note's. The plain CreditNotesStates means "show the list".
using CreditNotesStates = billed::DocumentsStates<CreditNoteKind>;
using LoadingCreditNotes = billed::LoadingDocuments<CreditNoteKind>;
using CreditNotesMessage = billed::DocumentsMessage<CreditNoteKind>;
using ShowCancelCreditNote = billed::ShowCancelDocument<CreditNoteKind>;

// The order and invoice lists have a state of this name too.
namespace credit_notes {
using ShowErrorErpState = billed::ShowErrorErpState<CreditNoteKind>;
} // namespace credit_notes
