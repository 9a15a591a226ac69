/*
 * Sets up the shared document editor for invoices, with orders as its searchable source, and adds
 * the conversion of several orders into one invoice.
 */
#include "domain/invoices/new_invoice_bloc.h"

using namespace new_invoice;

// The base is initialized before the member, so it gets a copy of the invoices pointer and only
// then is the parameter moved.
NewInvoiceBloc::NewInvoiceBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                               std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                               std::shared_ptr<OrdersRepositoryInterface> orders,
                               OrderEditorRepositories repositories)
    : NewBilledDocumentBloc(
          ui, vault, user, invoices,
          [orders = std::move(orders)](const PaginationMetadataModel &search) {
              return orders->invoiceSearch(search);
          },
          std::move(repositories))
    , _invoices(std::move(invoices)) {
    on(&NewInvoiceBloc::_addInvoiceOrdersEvent);
}

QCoro::Task<> NewInvoiceBloc::_addInvoiceOrdersEvent(const AddInvoiceOrdersEvent &event) {
    // The repository and request are captured by value, so the deferred call does not depend on
    // the event staying alive.
    return convert([invoices = _invoices, request = event.request] {
        return invoices->generateFromOrders(request);
    });
}
