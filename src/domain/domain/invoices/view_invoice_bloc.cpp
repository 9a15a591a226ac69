/*
 * Registers the two actions of the read-only invoice view, fetching and printing, on top of the
 * shared document view, which starts from an empty model.
 */
#include "domain/invoices/view_invoice_bloc.h"

ViewInvoiceBloc::ViewInvoiceBloc(UIBloc &ui, CurrentUserData &user,
                                 std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                                 DocumentRepositories documents)
    : DocumentViewBloc(ViewInvoiceStateModel::empty(), printErrorText, ui, user,
                       std::move(documents)) {
    // The event is taken by value so its request stays in the coroutine across the await.
    fetches<FetchInvoice>([invoices](FetchInvoice event) -> QCoro::Task<ViewInvoiceStateModel> {
        const ViewInvoiceStateModel found = co_await invoices->invoice(event.request);
        co_return found.withoutDocument();
    });
    // Named after the invoice on show, not after the user's next number.
    prints<GenerateTemplateInvoiceEvent>(
        [](qint64 id) { return GenerateTemplateRequest::forInvoice(id); },
        [](const ViewInvoiceStateModel &invoice) { return invoice.invoiceNumber; });
}
