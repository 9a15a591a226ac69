#pragma once

#include "domain/shared/list/list_states.h"
#include "platform/bloc/bloc.h"
#include "records/credit_notes/credit_note_model.h"
#include "records/credit_notes/credit_note_state_model.h"

#include <QString>

// Every state of CreditNotesBloc carries the page of credit notes on show; the
// plain CreditNotesStates means "show the list".
class CreditNotesStates : public ListState<CreditNoteStateModel> {
public:
    using ListState::ListState;
};

// A search is under way: the page shows the loading indicator.
class LoadingCreditNotes : public ListLoading<CreditNotesStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class CreditNotesMessage : public ListMessage<CreditNotesStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot: opens the invalidate confirmation of the row; followed at once by
// CreditNotesStates.
class ShowCancelCreditNote : public ListDialogState<CreditNotesStates, CreditNoteModel> {
public:
    using ListDialogState::ListDialogState;
};

// The order and invoice lists have a state of this name too.
namespace credit_notes {

// One-shot: opens the ERP's report; `record` is the report as the server keeps
// it. Followed at once by CreditNotesStates.
class ShowErrorErpState : public ListDialogState<CreditNotesStates, QString> {
public:
    using ListDialogState::ListDialogState;
};

} // namespace credit_notes
