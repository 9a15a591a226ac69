#pragma once

#include "domain/order_editor/order_editor_states.h"
#include "platform/bloc/bloc.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/invoices/invoice_state_model.h"

// The plain state of the new-credit-note editor: show the credit note as it
// stands.
class NewCreditNoteStates : public order_editor::EditorState<NewCreditNoteStateModel> {
public:
    using StatusState::StatusState;
};

// The new-credit-note editor's signal states. Those it shares with the order
// editors are theirs over the credit note's model; the payment states have the
// names of the invoice's over this model.
namespace new_credit_note {
using CreditNoteClientLoading = order_editor::OrderClientLoading<NewCreditNoteStates>;
using ShowSearchCreditNoteClient = order_editor::ShowSearchOrderClient<NewCreditNoteStates>;
using ShowSearchCreditNoteClientPopup =
    order_editor::ShowSearchOrderClientPopup<NewCreditNoteStates>;
using ClearCreditNoteClient = order_editor::ClearOrderClient<NewCreditNoteStates>;
using ClearCreditNoteProduct = order_editor::ClearOrderProduct<NewCreditNoteStates>;
using RefreshNewCreditNoteState = order_editor::RefreshNewOrderState<NewCreditNoteStates>;

// A completed-invoice search is running.
class CreditNoteInvoiceLoading
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::SourceLoading> {
public:
    using WithStatus::WithStatus;
};

// An invoice is being made into the credit note: the page shows only a busy
// mark.
class CreditNoteConvertingInvoice
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::Converting> {
public:
    using WithStatus::WithStatus;
};

// Open the invoice search dialog with these invoices.
class ShowSearchCreditNoteInvoice
    : public order_editor::StateWith<NewCreditNoteStates, order_editor::EditorStatus::SourcesFound,
                                     InvoiceStateModel> {
public:
    using StateWith::StateWith;
    const InvoiceStateModel &result() const { return value; }
};

// The invoice dialog's own search has new results.
class ShowSearchCreditNoteInvoicePopup
    : public order_editor::StateWith<NewCreditNoteStates, order_editor::EditorStatus::SourcesPopup,
                                     InvoiceStateModel> {
public:
    using StateWith::StateWith;
    const InvoiceStateModel &result() const { return value; }
};

// Open the refund dialog.
class ShowCreatePayment
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::ShowCreatePayment> {
public:
    using WithStatus::WithStatus;
};

// A refund is being recorded, or the refund views are reading the credit
// note's refund state: they show a busy mark.
class CheckingPayments
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::CheckingPayments> {
public:
    using WithStatus::WithStatus;
};

// A refund was recorded: the refund views read the refund state again. The
// model already names the created credit note (invoiceHeaderId).
class CheckPayments
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::CheckPayments> {
public:
    using WithStatus::WithStatus;
};

// A refund was recorded: the refund form works out what is still due.
class Paid : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::Paid> {
public:
    using WithStatus::WithStatus;
};

// The credit note exists on the server: the refund dialog can no longer be
// closed without finishing.
class DisableExit
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::DisableExit> {
public:
    using WithStatus::WithStatus;
};

// Nothing is due: the refund form shows the credit note's refunds.
class CreditNotePayments
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::Payments> {
public:
    using WithStatus::WithStatus;
};

// The credit note was printed: open the document view for the model's document.
class ShowCreditNote
    : public WithStatus<NewCreditNoteStates, order_editor::EditorStatus::ShowDocument> {
public:
    using WithStatus::WithStatus;
};

// The states of the credit note's way from an invoice to its refunds.
struct DocumentStates {
    using SourceLoading = CreditNoteInvoiceLoading;
    using Converting = CreditNoteConvertingInvoice;
    using ShowCreatePayment = new_credit_note::ShowCreatePayment;
    using CheckingPayments = new_credit_note::CheckingPayments;
    using CheckPayments = new_credit_note::CheckPayments;
    using Paid = new_credit_note::Paid;
    using DisableExit = new_credit_note::DisableExit;
    using Payments = CreditNotePayments;
    using ShowDocument = ShowCreditNote;
};
} // namespace new_credit_note
