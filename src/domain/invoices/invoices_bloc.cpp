/*
 * Wires the invoice list's events to repository calls and to the texts shown for their outcome,
 * while ListBloc runs the searches, dialogs and writes. The sending events use a fixed failure
 * text, whereas cancelling builds its text from the failure and the rows.
 */
#include "domain/invoices/invoices_bloc.h"

using namespace invoices;

InvoicesBloc::InvoicesBloc(UIBloc &ui, std::shared_ptr<InvoicesRepositoryInterfaces> repository)
    : ListBloc(InvoiceStateModel::initial(), ui) {
    // The lambdas below capture their own shared pointer, which keeps the repository alive as long
    // as they exist.
    const auto invoices = std::move(repository);
    searches<SearchInvoiceEvent>(
        [invoices](const PaginationMetadataModel &page) { return invoices->invoices(page); });
    opensDialog<ShowCancelInvoice>(&ShowCancelInvoiceEvent::invoice);
    opensDialog<ShowErrorErpState>(&ShowErrorERPEvent::error);
    writes<CancelInvoiceEvent>(
        [invoices](const CancelInvoiceEvent &event) { return invoices->cancel(event.request); },
        QStringLiteral("Invoice canceled successfully"),
        [this](const CancelInvoiceEvent &event) -> ListFailure::Text {
            // Copies the id and the rows now, so the number can still be found if the model has
            // changed by the time the failure arrives.
            return [id = event.request.id, rows = model().invoices](const QString &failure) {
                return cancelFailureText(failure, id, rows);
            };
        });
    writes<SendToSRIEvent>(
        [invoices](const SendToSRIEvent &event) { return invoices->sendToSRI(event.id); },
        QStringLiteral("Invoice sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending invoice")));
    writes<SendToERPEvent>(
        [invoices](const SendToERPEvent &event) { return invoices->sendToERP(event.id); },
        QStringLiteral("Invoice sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending invoice")));
    writes<SendAllToSRIEvent>(
        [invoices](const SendAllToSRIEvent &) { return invoices->sendAllToSRI(); },
        QStringLiteral("Invoices sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending invoice")));
}

// For id 7 and a row 7 numbered 001-15, the result is the translated text followed by " 001-15".
QString InvoicesBloc::cancelFailureText(const QString &failureText, qint64 id,
                                        const QList<InvoiceModel> &rows) {
    const QString text = i18n(failureText);
    for (const InvoiceModel &row : rows) {
        if (row.invoice.id == id)
            return text + QLatin1Char(' ') + row.invoice.invoiceNumber;
    }
    return text;
}
