#pragma once

#include "domain/documents/document_view_states.h"
#include "records/credit_notes/view_credit_note_state_model.h"

// The states of the credit-note view: the credit note as it was fetched, its
// fetch, and its printed document. (The page's not-found view, also named
// CreditNoteNotFound, lives in the view's namespace.)
using ViewCreditNoteStates = DocumentViewState<ViewCreditNoteStateModel>;
using LoadingCreditNote = DocumentViewStates<ViewCreditNoteStateModel>::Loading;
using CreditNoteNotFound = DocumentViewStates<ViewCreditNoteStateModel>::NotFound;
using CreditNoteErrorPage = DocumentViewStates<ViewCreditNoteStateModel>::Error;
using ShowViewCreditNote = DocumentViewStates<ViewCreditNoteStateModel>::Printed;
