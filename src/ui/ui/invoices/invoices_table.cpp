/*
 * Supplies the invoice list's view link, which for id 42 ends in "?invoiceId=42", and its cancel
 * key.
 */
#include "ui/invoices/invoices_table.h"

#include "records/invoices/invoices_permissions.h"

namespace invoices {

QString InvoiceListKind::viewLink(qint64 invoiceId) {
    return RoutePaths::viewInvoice + QStringLiteral("?invoiceId=") + QString::number(invoiceId);
}

QString InvoiceListKind::cancelKey() {
    return ActionKeys::Invoices::cancel;
}

} // namespace invoices
