#pragma once

#include "domain/order_editor/order_editor_states.h"
#include "platform/bloc/bloc.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/orders/orders_state_model.h"

// The plain state of the new-invoice editor: show the invoice as it stands.
class NewInvoiceStates : public order_editor::EditorState<NewInvoiceStateModel> {
public:
    using StatusState::StatusState;
};

// The new-invoice editor's signal states. Those it shares with the order
// editors are theirs over the invoice's model; the credit-note editor has
// payment states of the same names over its own.
namespace new_invoice {
using InvoiceClientLoading = order_editor::OrderClientLoading<NewInvoiceStates>;
using ShowSearchInvoiceClient = order_editor::ShowSearchOrderClient<NewInvoiceStates>;
using ShowSearchInvoiceClientPopup = order_editor::ShowSearchOrderClientPopup<NewInvoiceStates>;
using ClearInvoiceClient = order_editor::ClearOrderClient<NewInvoiceStates>;
using ShowAddClient = order_editor::ShowAddClient<NewInvoiceStates>;
using InvoiceProductLoading = order_editor::OrderProductLoading<NewInvoiceStates>;
using ShowSearchInvoiceProduct = order_editor::ShowSearchOrderProduct<NewInvoiceStates>;
using ShowSearchInvoiceProductPopup = order_editor::ShowSearchOrderProductPopup<NewInvoiceStates>;
using ClearInvoiceProduct = order_editor::ClearOrderProduct<NewInvoiceStates>;
using RefreshNewInvoiceState = order_editor::RefreshNewOrderState<NewInvoiceStates>;

// An order search is running.
class InvoiceOrderLoading
    : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::SourceLoading> {
public:
    using WithStatus::WithStatus;
};

// One or several orders are being made into the invoice: the page shows only
// a busy mark.
class InvoiceConvertingOrder
    : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::Converting> {
public:
    using WithStatus::WithStatus;
};

// Open the order pop-up with these orders.
class ShowSearchInvoiceOrder
    : public order_editor::StateWith<NewInvoiceStates, order_editor::EditorStatus::SourcesFound,
                                     OrdersStateModel> {
public:
    using StateWith::StateWith;
    const OrdersStateModel &result() const { return value; }
};

// The order pop-up's own search has new results.
class ShowSearchInvoiceOrderPopup
    : public order_editor::StateWith<NewInvoiceStates, order_editor::EditorStatus::SourcesPopup,
                                     OrdersStateModel> {
public:
    using StateWith::StateWith;
    const OrdersStateModel &result() const { return value; }
};

// Open the payment dialog.
class ShowCreatePayment
    : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::ShowCreatePayment> {
public:
    using WithStatus::WithStatus;
};

// A payment is being recorded, or the payment views are reading the invoice's
// payment state: they show a busy mark.
class CheckingPayments
    : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::CheckingPayments> {
public:
    using WithStatus::WithStatus;
};

// A payment was recorded: the payment views read the invoice's payment state
// again. The model already names the invoice (invoiceHeaderId).
class CheckPayments
    : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::CheckPayments> {
public:
    using WithStatus::WithStatus;
};

// A payment was recorded: the payment form works out what is still due.
class Paid : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::Paid> {
public:
    using WithStatus::WithStatus;
};

// The invoice exists on the server: the payment dialog can no longer be
// closed without finishing.
class DisableExit : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::DisableExit> {
public:
    using WithStatus::WithStatus;
};

// Nothing is due: the payment form shows the invoice's payments.
class InvoicePayments : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::Payments> {
public:
    using WithStatus::WithStatus;
};

// The invoice was printed: open the document view for the model's document.
class ShowInvoice : public WithStatus<NewInvoiceStates, order_editor::EditorStatus::ShowDocument> {
public:
    using WithStatus::WithStatus;
};

// The states of the invoice's way from orders to its payments.
struct DocumentStates {
    using SourceLoading = InvoiceOrderLoading;
    using Converting = InvoiceConvertingOrder;
    using ShowCreatePayment = new_invoice::ShowCreatePayment;
    using CheckingPayments = new_invoice::CheckingPayments;
    using CheckPayments = new_invoice::CheckPayments;
    using Paid = new_invoice::Paid;
    using DisableExit = new_invoice::DisableExit;
    using Payments = InvoicePayments;
    using ShowDocument = ShowInvoice;
};
} // namespace new_invoice
