#pragma once

#include "domain/billing/billed_documents_bloc.h"
#include "domain/credit_notes/credit_notes_events.h"
#include "domain/credit_notes/credit_notes_states.h"
#include "server/credit_notes/credit_notes_repository_interfaces.h"

#include <memory>

// The page of credit notes that the credit-notes page shows, and the changes
// made from it (BilledDocumentsBloc); the credit note's own: invalidating
// one, and passing every pending credit note on to the ERP in one request.
class CreditNotesBloc : public BilledDocumentsBloc<CreditNoteKind> {
public:
    CreditNotesBloc(UIBloc &ui, std::shared_ptr<CreditNotesRepositoryInterfaces> repository);
};
