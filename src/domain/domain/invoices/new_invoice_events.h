#pragma once

#include "domain/billing/paid_document_events.h"
#include "domain/shared/request_event.h"
#include "records/invoices/generate_from_orders_request.h"
#include "records/invoices/invoice_kind.h"

// What the new-invoice page and its dialogs ask of its state holder: the order
// editors' own events, so the shared editor views post them unchanged, and a
// billing document's, whose source documents are orders.
namespace new_invoice {
using SearchInvoiceClientEvent = order_editor::SearchOrderClientEvent;
using SearchInvoiceClientPopupEvent = order_editor::SearchOrderClientPopupEvent;
using AddInvoiceClientEvent = order_editor::AddOrderClientEvent;
using ShowAddClientEvent = order_editor::ShowAddClientEvent;
using CreateClientEvent = order_editor::CreateClientEvent;
using SearchInvoiceProductEvent = order_editor::SearchOrderProductEvent;
using SearchInvoiceProductPopupEvent = order_editor::SearchOrderProductPopupEvent;
using AddInvoiceProductEvent = order_editor::AddOrderProductEvent;
using ClearInvoiceEvent = order_editor::ClearOrderEvent;
using AddInvoiceSellerEvent = order_editor::AddOrderSellerEvent;
using RemoveInvoiceSellerEvent = order_editor::RemoveOrderSellerEvent;

using SearchInvoiceOrderEvent = billed::SearchSourceEvent<InvoiceKind>;
using SearchInvoiceOrderPopupEvent = billed::SearchSourcePopupEvent<InvoiceKind>;
using AddInvoiceOrderEvent = billed::AddSourceEvent<InvoiceKind>;
using ShowCreatePaymentEvent = billed::ShowCreatePaymentEvent<InvoiceKind>;
// One payment: the first creates the invoice; later ones name it in the
// request's invoiceHeaderId.
using CreateInvoiceEvent = billed::CreateDocumentEvent<InvoiceKind>;
using InvoicePaymentsEvent = billed::PaymentsEvent<InvoiceKind>;
using GenerateInvoiceEvent = billed::GenerateDocumentEvent<InvoiceKind>;

// Several orders made into one invoice.
using AddInvoiceOrdersEvent =
    RequestEvent<struct AddInvoiceOrdersEventTag, GenerateFromOrdersRequest>;
} // namespace new_invoice
