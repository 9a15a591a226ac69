#pragma once

#include "domain/billing/new_billed_document_bloc.h"
#include "domain/invoices/new_invoice_events.h"
#include "domain/invoices/new_invoice_states.h"
#include "server/invoices/invoices_repository_interfaces.h"
#include "server/orders/orders_repository_interface.h"

// The invoice a new-invoice page puts together before it exists: the client,
// at most two sellers, the lines with their prices, or the invoice the server
// prepared from one or several orders (whose links it keeps until "Clear" or
// another conversion); then its payments, the first of which creates it, and
// its printed document. Each page makes its own and closes it when it leaves.
class NewInvoiceBloc : public PaidDocumentBloc<InvoiceKind> {
public:
    // `orders` finds the orders to invoice, `invoices` prepares and records
    // the invoice.
    NewInvoiceBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                   std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                   std::shared_ptr<OrdersRepositoryInterface> orders,
                   OrderEditorRepositories repositories);

    // "Pay": with lines, every one of them taxed, opens the payment dialog
    // once; otherwise the error bar says what is missing. True when the dialog
    // was asked for.
    bool save() override;
    bool isCreatingInvoice() const { return isCreating(); }
    const OrdersStateModel &foundOrders() const { return foundSources(); }
    // The orders the invoice is made from.
    DraftSources draftSources() const override;

protected:
    // A local change keeps what links the invoice to the orders it was made
    // from, so those orders are closed by it and not invoiced twice.
    NewInvoiceStateModel sameOrder(const NewInvoiceStateModel &current) const override;
    void restoreSources(NewInvoiceStateModel &invoice, const DraftSources &sources) const override;

    QCoro::Task<OrdersStateModel> findSources(PaginationMetadataModel search) override;
    QCoro::Task<NewInvoiceStateModel> prepare(qint64 orderId) override;
    std::shared_ptr<BilledDocumentsRepository<InvoiceKind>> stored() const override {
        return _invoices;
    }
    // Each repriced line keeps its total and its shown discount in step with
    // the price and discount it will be sent with.
    void priceLines(NewInvoiceStateModel &invoice,
                    const QList<ProductModel> &copies) const override;

private:
    QCoro::Task<> _addInvoiceOrdersEvent(const new_invoice::AddInvoiceOrdersEvent &event);

    std::shared_ptr<InvoicesRepositoryInterfaces> _invoices;
    std::shared_ptr<OrdersRepositoryInterface> _orders;
};
