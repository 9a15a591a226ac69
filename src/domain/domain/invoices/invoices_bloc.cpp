/*
 * Adds invoice cancellation and the bulk SRI send to the shared document list, each registered as
 * a write with its request, success message and failure text.
 */
#include "domain/invoices/invoices_bloc.h"

InvoicesBloc::InvoicesBloc(UIBloc &ui, std::shared_ptr<InvoicesRepositoryInterfaces> repository)
    : BilledDocumentsBloc(ui, repository) {
    // The base received its own copy of the pointer, so the parameter can be moved here and shared
    // by both handlers.
    const auto invoices = std::move(repository);
    writes<CancelInvoiceEvent>(
        [invoices](const CancelInvoiceEvent &event) { return invoices->cancel(event.request); },
        QStringLiteral("Invoice canceled successfully"),
        [this](const CancelInvoiceEvent &event) -> ListFailure::Text {
            // Id and rows are copied, so the text still finds the invoice if the list changes
            // later.
            return [id = event.request.id, rows = model().rows](const QString &failure) {
                return cancelFailureText(failure, id, rows);
            };
        });
    writes<SendAllToSRIEvent>(
        [invoices](const SendAllToSRIEvent &) { return invoices->sendAllToSRI(); },
        QStringLiteral("Invoices sent successfully"),
        ListFailure::fixed(InvoiceKind::sendErrorKey));
}

QString InvoicesBloc::cancelFailureText(const QString &failureText, qint64 id,
                                        const QList<InvoiceModel> &rows) {
    const QString text = i18n(failureText);
    for (const InvoiceModel &row : rows) {
        if (row.header.id == id)
            return text + QLatin1Char(' ') + row.header.invoiceNumber;
    }
    return text;
}
