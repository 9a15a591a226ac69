#pragma once

#include "domain/billing/paid_document_events.h"
#include "records/credit_notes/credit_note_kind.h"

// What the new-credit-note page and its dialogs ask of its state holder: the
// order editors' own client, line, seller and clear events, so the shared
// editor views post them unchanged, and a billing document's, whose source
// document is an invoice and whose payments are refunds.
namespace new_credit_note {
using SearchCreditNoteClientEvent = order_editor::SearchOrderClientEvent;
using SearchCreditNoteClientPopupEvent = order_editor::SearchOrderClientPopupEvent;
using AddCreditNoteClientEvent = order_editor::AddOrderClientEvent;
// A line change: SetLineQuantityEvent with the quantity the line first had as
// its most (AddCreditNoteProductEvent::limited(...) by the line's product).
using AddCreditNoteProductEvent = order_editor::AddOrderProductEvent;
using ClearCreditNoteEvent = order_editor::ClearOrderEvent;
using AddCreditNoteSellerEvent = order_editor::AddOrderSellerEvent;
using RemoveCreditNoteSellerEvent = order_editor::RemoveOrderSellerEvent;

using SearchCreditNoteInvoiceEvent = billed::SearchSourceEvent<CreditNoteKind>;
using SearchCreditNoteInvoicePopupEvent = billed::SearchSourcePopupEvent<CreditNoteKind>;
using AddCreditNoteInvoiceEvent = billed::AddSourceEvent<CreditNoteKind>;
using ShowCreatePaymentEvent = billed::ShowCreatePaymentEvent<CreditNoteKind>;
// One refund: the first creates the credit note; later ones name it in the
// request.
using CreateCreditNoteEvent = billed::CreateDocumentEvent<CreditNoteKind>;
using CreditNotePaymentsEvent = billed::PaymentsEvent<CreditNoteKind>;
using GenerateCreditNoteEvent = billed::GenerateDocumentEvent<CreditNoteKind>;
} // namespace new_credit_note
