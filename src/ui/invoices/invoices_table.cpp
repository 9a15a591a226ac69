/*
 * Supplies the invoice side of the shared document table: the link to an invoice and the requests
 * made for it, which are posted to InvoicesBloc as events without waiting for a result.
 */
#include "ui/invoices/invoices_table.h"

#include "domain/invoices/invoices_bloc.h"
#include "records/invoices/invoices_permissions.h"

namespace invoices {

QString InvoiceListKind::viewLink(qint64 invoiceId) {
    // Id 42 ends in "?invoiceId=42"; the parameter name must match the one registerInvoices gives
    // the view route.
    return RoutePaths::viewInvoice + QStringLiteral("?invoiceId=") + QString::number(invoiceId);
}

QString InvoiceListKind::cancelKey() {
    return ActionKeys::Invoices::cancel;
}

// Only asks for the dialog; the cancellation itself is the CancelInvoiceEvent posted from the
// page.
void InvoiceListKind::invalidate(Bloc *bloc, const Row &row) {
    bloc->add(ShowCancelInvoiceEvent(row));
}

void InvoiceListKind::sendToErp(Bloc *bloc, qint64 id) {
    bloc->add(SendToERPEvent(id));
}

void InvoiceListKind::sendToSri(Bloc *bloc, qint64 id) {
    bloc->add(SendToSRIEvent(id));
}

void InvoiceListKind::showError(Bloc *bloc, const QString &error) {
    bloc->add(ShowErrorERPEvent(error));
}

} // namespace invoices
