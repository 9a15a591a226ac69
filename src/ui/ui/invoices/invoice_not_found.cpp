/*
 * Gives the shared not-found view the invoice's message and its own object name.
 */
#include "ui/invoices/invoice_not_found.h"

namespace view_invoice {

InvoiceNotFound::InvoiceNotFound(QWidget *parent)
    : OrderNotFound(QStringLiteral("Invoice has not been found"), parent) {
    setObjectName(QStringLiteral("invoiceNotFound"));
}

} // namespace view_invoice
