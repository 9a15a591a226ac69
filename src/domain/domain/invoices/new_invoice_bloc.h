#pragma once

#include "domain/billing/new_billed_document_bloc.h"
#include "domain/invoices/new_invoice_events.h"
#include "domain/invoices/new_invoice_states.h"
#include "server/invoices/invoices_repository_interfaces.h"
#include "server/orders/orders_repository_interface.h"

// The invoice a new-invoice page puts together before it exists: the client,
// at most two sellers, the lines with their prices, or the invoice the server
// prepared from one or several orders (NewBilledDocumentBloc over the
// invoice's kind); its own is the conversion of several orders at once.
class NewInvoiceBloc : public NewBilledDocumentBloc<InvoiceKind> {
public:
    // `orders` finds the orders to invoice, `invoices` prepares and records
    // the invoice.
    NewInvoiceBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                   std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                   std::shared_ptr<OrdersRepositoryInterface> orders,
                   OrderEditorRepositories repositories);

private:
    QCoro::Task<> _addInvoiceOrdersEvent(const new_invoice::AddInvoiceOrdersEvent &event);

    std::shared_ptr<InvoicesRepositoryInterfaces> _invoices;
};
