#pragma once

#include "domain/billing/view_billed_document_bloc.h"
#include "domain/credit_notes/view_credit_note_events.h"
#include "domain/credit_notes/view_credit_note_states.h"
#include "records/credit_notes/credit_note_kind.h"

// One stored credit note, read-only, with its refunds and its printed
// document, which is named after the credit note's own number.
using ViewCreditNoteBloc = ViewBilledDocumentBloc<CreditNoteKind>;
