#pragma once

#include "domain/models/invoices/invoice_model.h"

#include <QWidget>

class CustomDialogGeneral;
class DeleteConfirmation;

// The confirmation before an invoice is invalidated, naming it by its number
// and client; "Invalidate" closes it and asks InvoicesBloc to invalidate the
// invoice.
class DeleteInvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit DeleteInvoiceView(const InvoiceModel &invoice, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, const InvoiceModel &invoice);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
