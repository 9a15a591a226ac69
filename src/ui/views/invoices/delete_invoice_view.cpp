/*
 * Fills a shared confirmation widget with the texts for invalidating an invoice and shows it in a
 * centred dialog. The invoice is named by its number and client, joined with " - ". Confirming
 * adds a CancelInvoiceEvent to the bloc and waits for no answer here.
 */
#include "ui/views/invoices/delete_invoice_view.h"

#include "domain/blocs/invoices/invoices_bloc.h"
#include "locators/locator.h"
#include "ui/widgets/misc/delete_confirmation.h"
#include "ui/widgets/misc/record_dialog.h"

#include <QVBoxLayout>

DeleteInvoiceView::DeleteInvoiceView(const InvoiceModel &invoice, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          invoice.invoice.invoiceNumber + QStringLiteral(" - ") + invoice.clientName,
          [id = invoice.invoice.id] {
              // The id is a copy, so `invoice` may be gone by now; the bloc is looked up on
              // confirmation.
              locator.get<InvoicesBloc>()->add(CancelInvoiceEvent(CancelInvoiceRequest{id}));
          },
          {.messageKey = QStringLiteral("invalidate_message"),
           .actionKey = QStringLiteral("Invalidate"),
           .iconPath = QStringLiteral(":/assets/icons/block.svg")},
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteInvoiceView::open(QWidget *opener, const InvoiceModel &invoice) {
    return RecordDialog::openCentred(QStringLiteral("Invalidate Invoice"),
                                     new DeleteInvoiceView(invoice), opener);
}
