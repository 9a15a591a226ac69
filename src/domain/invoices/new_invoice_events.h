#pragma once

#include "domain/order_editor/order_editor_events.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/generate_from_orders_request.h"
#include "records/templates/generate_template_request.h"

// What the new-invoice page and its dialogs ask of its state holder. The
// client, product, line, seller and clear events are the order editors' own,
// so the shared editor views post them unchanged; the rest belong to the
// invoice (orders made into it, its payments and its document).
class NewInvoiceEvents : public order_editor::OrderEditorEvents {};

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

// An order search from the search bar: one hit is made into the invoice.
class SearchInvoiceOrderEvent : public NewInvoiceEvents {
public:
    explicit SearchInvoiceOrderEvent(QString query)
        : query(std::move(query)) {}
    QString query;
};

// The search field of the order pop-up.
class SearchInvoiceOrderPopupEvent : public NewInvoiceEvents {
public:
    explicit SearchInvoiceOrderPopupEvent(QString query)
        : query(std::move(query)) {}
    QString query;
};

// One order made into the invoice: the server's prepared invoice replaces the
// document.
class AddInvoiceOrderEvent : public NewInvoiceEvents {
public:
    explicit AddInvoiceOrderEvent(qint64 orderId)
        : orderId(orderId) {}
    qint64 orderId;
};

// Several orders made into one invoice.
class AddInvoiceOrdersEvent : public NewInvoiceEvents {
public:
    explicit AddInvoiceOrdersEvent(GenerateFromOrdersRequest request)
        : request(std::move(request)) {}
    GenerateFromOrdersRequest request;
};

// "Pay": open the payment dialog.
class ShowCreatePaymentEvent : public NewInvoiceEvents {};

// One payment. The first creates the invoice; later ones name it in the
// request's invoiceHeaderId.
class CreateInvoiceEvent : public NewInvoiceEvents {
public:
    explicit CreateInvoiceEvent(CreateInvoiceRequest request)
        : request(std::move(request)) {}
    CreateInvoiceRequest request;
};

// Nothing is due: show the invoice's payments.
class InvoicePaymentsEvent : public NewInvoiceEvents {};

// Print the created invoice.
class GenerateInvoiceEvent : public NewInvoiceEvents {
public:
    explicit GenerateInvoiceEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};
} // namespace new_invoice
