/*
 * Wires the invoice view to its data: one handler fetches the requested invoice, the other turns
 * an id into a document request and names the document by the shown invoice's number. Both are
 * registered with DocumentViewBloc in the constructor.
 */
#include "domain/invoices/view_invoice_bloc.h"

#include "server/invoices/invoices_repository.h"

ViewInvoiceBloc::ViewInvoiceBloc()
    : DocumentViewBloc(ViewInvoiceStateModel::empty(), printErrorText) {
    // The event is taken by value and the lambda captures nothing, so the coroutine's own frame
    // holds everything it needs while the fetch is suspended.
    fetches<FetchInvoice>([](FetchInvoice event) -> QCoro::Task<ViewInvoiceStateModel> {
        // The temporary repository lives to the end of this full expression, and so across the
        // co_await.
        const ViewInvoiceStateModel found = co_await InvoicesRepository().invoice(event.request);
        co_return found.withoutDocument();
    });
    // Named after the invoice on show, not after the user's next number.
    prints<GenerateTemplateInvoiceEvent>(
        [](qint64 id) { return GenerateTemplateRequest::forInvoice(id); },
        [](const ViewInvoiceStateModel &invoice) { return invoice.invoiceNumber; });
}
