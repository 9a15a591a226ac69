#pragma once

#include "domain/documents/document_view_states.h"
#include "platform/bloc/bloc.h"
#include "records/credit_notes/view_credit_note_state_model.h"

// The plain state of the credit-note view: show the credit note as fetched.
class ViewCreditNoteStates : public DocumentViewState<ViewCreditNoteStateModel> {
public:
    using StatusState::StatusState;
};

// The credit note is being fetched: the page shows the loading indicator.
class LoadingCreditNote : public WithStatus<ViewCreditNoteStates, DocumentViewStatus::Loading> {
public:
    using WithStatus::WithStatus;
};

// The server has no such credit note. (The page's not-found view, of the same
// name, lives in the view's namespace.)
class CreditNoteNotFound : public WithStatus<ViewCreditNoteStates, DocumentViewStatus::NotFound> {
public:
    using WithStatus::WithStatus;
};

// The credit note could not be had for another reason.
class CreditNoteErrorPage : public WithStatus<ViewCreditNoteStates, DocumentViewStatus::Error> {
public:
    using WithStatus::WithStatus;
};

// One-shot: the model's printed document is ready to show; followed at once by
// the plain state.
class ShowViewCreditNote : public WithStatus<ViewCreditNoteStates, DocumentViewStatus::Printed> {
public:
    using WithStatus::WithStatus;
};
