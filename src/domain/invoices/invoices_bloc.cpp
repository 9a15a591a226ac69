#include "domain/invoices/invoices_bloc.h"

#include "server/invoices/invoices_repository.h"

using namespace invoices;

InvoicesBloc::InvoicesBloc()
    : ListBloc(InvoiceStateModel::initial()) {
    searches<SearchInvoiceEvent>(
        [](const PaginationMetadataModel &page) { return InvoicesRepository().invoices(page); });
    opensDialog<ShowCancelInvoice>(&ShowCancelInvoiceEvent::invoice);
    opensDialog<ShowErrorErpState>(&ShowErrorERPEvent::error);
    writes<CancelInvoiceEvent>(
        [](const CancelInvoiceEvent &event) { return InvoicesRepository().cancel(event.request); },
        QStringLiteral("Invoice canceled successfully"),
        [this](const CancelInvoiceEvent &event) -> ListFailure::Text {
            return [id = event.request.id, rows = model().invoices](const QString &failure) {
                return cancelFailureText(failure, id, rows);
            };
        });
    writes<SendToSRIEvent>(
        [](const SendToSRIEvent &event) { return InvoicesRepository().sendToSRI(event.id); },
        QStringLiteral("Invoice sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending invoice")));
    writes<SendToERPEvent>(
        [](const SendToERPEvent &event) { return InvoicesRepository().sendToERP(event.id); },
        QStringLiteral("Invoice sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending invoice")));
    writes<SendAllToSRIEvent>(
        [](const SendAllToSRIEvent &) { return InvoicesRepository().sendAllToSRI(); },
        QStringLiteral("Invoices sent successfully"),
        ListFailure::fixed(QStringLiteral("Error sending invoice")));
}

QString InvoicesBloc::cancelFailureText(const QString &failureText, qint64 id,
                                        const QList<InvoiceModel> &rows) {
    const QString text = i18n(failureText);
    for (const InvoiceModel &row : rows) {
        if (row.invoice.id == id)
            return text + QLatin1Char(' ') + row.invoice.invoiceNumber;
    }
    return text;
}
