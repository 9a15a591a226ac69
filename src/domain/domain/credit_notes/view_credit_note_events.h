#pragma once

#include "domain/documents/document_view_events.h"
#include "records/credit_notes/view_credit_note_state_model.h"
#include "records/shared/search_requests.h"

// What the credit-note view asks of its ViewCreditNoteBloc: the credit note to
// show, and "Print".
using FetchCreditNote = FetchDocumentEvent<SearchCreditNoteRequest>;
using GenerateTemplateCreditNoteEvent = PrintDocumentEvent<ViewCreditNoteStateModel>;
