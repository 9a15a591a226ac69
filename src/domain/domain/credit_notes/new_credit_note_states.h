#pragma once

#include "domain/billing/paid_document_states.h"
#include "records/credit_notes/credit_note_kind.h"

// The plain state of the new-credit-note editor: show the credit note as it
// stands.
using NewCreditNoteStates = billed::DraftState<CreditNoteKind>;

// The new-credit-note editor's signal states: the order editors' own over the
// credit note's model, and a billing document's, whose source document is an
// invoice and whose payments are refunds.
namespace new_credit_note {
using CreditNoteClientLoading = order_editor::OrderClientLoading<NewCreditNoteStates>;
using ShowSearchCreditNoteClient = order_editor::ShowSearchOrderClient<NewCreditNoteStates>;
using ShowSearchCreditNoteClientPopup =
    order_editor::ShowSearchOrderClientPopup<NewCreditNoteStates>;
using ClearCreditNoteClient = order_editor::ClearOrderClient<NewCreditNoteStates>;
using ClearCreditNoteProduct = order_editor::ClearOrderProduct<NewCreditNoteStates>;
using RefreshNewCreditNoteState = order_editor::RefreshNewOrderState<NewCreditNoteStates>;

using DocumentStates = billed::PaidDocumentStates<CreditNoteKind>;
using CreditNoteInvoiceLoading = DocumentStates::SourceLoading;
using CreditNoteConvertingInvoice = DocumentStates::Converting;
using ShowSearchCreditNoteInvoice = DocumentStates::SourcesFound;
using ShowSearchCreditNoteInvoicePopup = DocumentStates::SourcesPopup;
using ShowCreatePayment = DocumentStates::ShowCreatePayment;
using CheckingPayments = DocumentStates::CheckingPayments;
using CheckPayments = DocumentStates::CheckPayments;
using Paid = DocumentStates::Paid;
using DisableExit = DocumentStates::DisableExit;
using CreditNotePayments = DocumentStates::Payments;
using ShowCreditNote = DocumentStates::ShowDocument;
} // namespace new_credit_note
