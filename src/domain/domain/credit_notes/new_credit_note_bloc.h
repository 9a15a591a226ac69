#pragma once

#include "domain/billing/new_billed_document_bloc.h"
#include "domain/credit_notes/new_credit_note_events.h"
#include "domain/credit_notes/new_credit_note_states.h"

// The credit note a new-credit-note page puts together before it exists. It
// starts from a completed invoice, which the server prepares as a credit note
// (client, lines, sellers, the invoice's number and date); then the lines may
// only fall, within the quantities the invoice billed and at the prices it
// billed them, the client and the sellers may change, and products cannot be
// added. Then its refunds, the first of which creates it, and its printed
// document. Its registration hands it the completed-invoice search.
using NewCreditNoteBloc = NewBilledDocumentBloc<CreditNoteKind>;
