#pragma once

#include "platform/bloc/bloc.h"
#include "records/credit_notes/view_credit_note_state_model.h"

// The plain state of the credit-note view: show the credit note as fetched.
class ViewCreditNoteStates : public ModelState<ViewCreditNoteStateModel> {
public:
    using ModelState::ModelState;
};

// The credit note is being fetched: the page shows the loading indicator.
class LoadingCreditNote : public ViewCreditNoteStates {
public:
    using ViewCreditNoteStates::ViewCreditNoteStates;
};

// The server has no such credit note. (The page's not-found view, of the same
// name, lives in the view's namespace.)
class CreditNoteNotFound : public ViewCreditNoteStates {
public:
    using ViewCreditNoteStates::ViewCreditNoteStates;
};

// The credit note could not be had for another reason.
class CreditNoteErrorPage : public ViewCreditNoteStates {
public:
    using ViewCreditNoteStates::ViewCreditNoteStates;
};

// One-shot: the model's printed document is ready to show; followed at once by
// the plain state.
class ShowViewCreditNote : public ViewCreditNoteStates {
public:
    using ViewCreditNoteStates::ViewCreditNoteStates;
};
