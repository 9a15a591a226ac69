#pragma once

#include "domain/credit_notes/credit_notes_events.h"
#include "domain/credit_notes/credit_notes_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/credit_notes/credit_notes_repository.h"

#include <memory>

// The page of credit notes that the credit-notes page shows, and the changes
// made from it: invalidating a credit note and passing credit notes on to the
// tax authority (SRI) or to the ERP. Requests to open the invalidate
// confirmation or the ERP's report come back as one-shot states that the page
// answers.
//
// Progress and failures of changes go through the UI channel handed in; a
// successful change searches page 1 of the whole list again.
class CreditNotesBloc : public ListBloc<CreditNotesStates, LoadingCreditNotes, CreditNotesMessage> {
public:
    explicit CreditNotesBloc(UIBloc &ui,
                             std::shared_ptr<CreditNotesRepositoryInterfaces> repository =
                                 std::make_shared<CreditNotesRepository>());
};
