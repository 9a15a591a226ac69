#pragma once

#include "domain/invoices/new_invoice_events.h"
#include "domain/invoices/new_invoice_states.h"
#include "domain/billing/paid_document_bloc.h"
#include "server/invoices/invoices_repository.h"
#include "server/orders/orders_repository.h"

// The invoice a new-invoice page puts together before it exists: the client,
// at most two sellers, the lines with their prices, or the invoice the server
// prepared from one or several orders (whose links it keeps until "Clear" or
// another conversion); then its payments, the first of which creates it, and
// its printed document. Each page makes its own and closes it when it leaves.
//
// The payment dialog follows its states: CreateInvoiceEvent emits
// CheckingPayments, and after a recorded payment CheckPayments, Paid,
// DisableExit and the plain state, every one of them already carrying the
// created invoice's identifier (model().invoiceHeaderId).
class NewInvoiceBloc : public PaidDocumentBloc<NewInvoiceStates, new_invoice::DocumentStates> {
public:
    // `orders` finds the orders to invoice, `invoices` prepares and records
    // the invoice.
    NewInvoiceBloc(
        UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
        std::shared_ptr<InvoicesRepositoryInterfaces> invoices =
            std::make_shared<InvoicesRepository>(),
        std::shared_ptr<OrdersRepositoryInterface> orders = std::make_shared<OrdersRepository>(),
        OrderEditorRepositories repositories = {});

    // "Pay": with lines, every one of them taxed, opens the payment dialog
    // once; otherwise the error bar says what is missing. True when the dialog
    // was asked for.
    bool save() override;
    // A payment is being recorded: the payment views send no other meanwhile.
    bool isCreatingInvoice() const { return isCreating(); }

    // The answer of the last order search that opened or refreshed the order
    // pop-up.
    const OrdersStateModel &foundOrders() const { return _foundOrders; }

protected:
    NewInvoiceStateModel emptyModel() const override { return {}; }
    SellerSlots slotsOf(const NewInvoiceStateModel &model) const override;
    void setSlots(NewInvoiceStateModel &model, const SellerSlots &sellers) const override;
    // A local change keeps what links the invoice to the orders it was made
    // from, so those orders are closed by it and not invoiced twice.
    NewInvoiceStateModel sameOrder(const NewInvoiceStateModel &current) const override;
    void postSave() override {}

private:
    QCoro::Task<> _searchInvoiceOrderEvent(const new_invoice::SearchInvoiceOrderEvent &event);
    QCoro::Task<>
    _searchInvoiceOrderPopupEvent(const new_invoice::SearchInvoiceOrderPopupEvent &event);
    QCoro::Task<> _addInvoiceOrderEvent(const new_invoice::AddInvoiceOrderEvent &event);
    QCoro::Task<> _addInvoiceOrdersEvent(const new_invoice::AddInvoiceOrdersEvent &event);
    QCoro::Task<> _showCreatePaymentEvent(const new_invoice::ShowCreatePaymentEvent &event);
    QCoro::Task<> _createInvoiceEvent(const new_invoice::CreateInvoiceEvent &event);
    QCoro::Task<> _invoicePayments(const new_invoice::InvoicePaymentsEvent &event);
    QCoro::Task<> _generateInvoiceEvent(const new_invoice::GenerateInvoiceEvent &event);

    // An order search: its answer, or nothing when it failed (the plain state
    // is shown) or a later search overtook it.
    QCoro::Task<std::optional<OrdersStateModel>> searchOrders(QString query);
    // Replaces the document by the invoice the server prepares with `prepare`.
    QCoro::Task<> convertOrders(std::function<QCoro::Task<NewInvoiceStateModel>()> prepare);

    std::shared_ptr<InvoicesRepositoryInterfaces> _invoices;
    std::shared_ptr<OrdersRepositoryInterface> _orders;
    OrdersStateModel _foundOrders = OrdersStateModel::initial();
};
