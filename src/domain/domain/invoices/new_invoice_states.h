#pragma once

#include "domain/billing/paid_document_states.h"
#include "records/invoices/invoice_kind.h"

// The plain state of the new-invoice editor: show the invoice as it stands.
using NewInvoiceStates = billed::DraftState<InvoiceKind>;

// The new-invoice editor's signal states: the order editors' own over the
// invoice's model, and a billing document's, whose source documents are orders.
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

using DocumentStates = billed::PaidDocumentStates<InvoiceKind>;
using InvoiceOrderLoading = DocumentStates::SourceLoading;
using InvoiceConvertingOrder = DocumentStates::Converting;
using ShowSearchInvoiceOrder = DocumentStates::SourcesFound;
using ShowSearchInvoiceOrderPopup = DocumentStates::SourcesPopup;
using ShowCreatePayment = DocumentStates::ShowCreatePayment;
using CheckingPayments = DocumentStates::CheckingPayments;
using CheckPayments = DocumentStates::CheckPayments;
using Paid = DocumentStates::Paid;
using DisableExit = DocumentStates::DisableExit;
using InvoicePayments = DocumentStates::Payments;
using ShowInvoice = DocumentStates::ShowDocument;
} // namespace new_invoice
