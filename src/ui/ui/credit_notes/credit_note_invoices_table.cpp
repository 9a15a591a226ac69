/*
 * Supplies the invoice columns for the shared source-documents table, which does the rest of the
 * work. Each column pairs a header with a function that reads its text from one InvoiceModel, so
 * cells are derived from the record and hold no state here. The constructor names the widgets and
 * then starts the table with the invoices already found.
 */
#include "ui/credit_notes/credit_note_invoices_table.h"

#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"

namespace new_credit_note {

CreditNoteInvoicesTable::CreditNoteInvoicesTable(NewCreditNoteBloc *bloc,
                                                 InvoiceStateModel invoices, QWidget *parent)
    : SourceDocumentsTable(bloc, parent) {
    setObjectName(QStringLiteral("creditNoteInvoicesTable"));
    table()->setObjectName(QStringLiteral("creditNoteInvoices"));
    // Called from this constructor's body because a virtual call made in the base constructor
    // could not yet reach this class's columns().
    start(this, std::move(invoices));
}

QList<TableColumn<InvoiceModel>> CreditNoteInvoicesTable::columns() {
    return {
        {.header = "Invoice Number",
         .text = [](const InvoiceModel &i) { return i.header.invoiceNumber; },
         .maxWidth = 0}, // numbers, dates and amounts are read whole
        {.header = "Client Name",
         .text = [](const InvoiceModel &i) { return i.clientName; },
         .tooltip = [](const InvoiceModel &i) { return i.clientName; }},
        {.header = "Client ID", .text = [](const InvoiceModel &i) { return i.clientRuc; }},
        {.header = "Date",
         .text =
             [](const InvoiceModel &i) {
                 // An invoice without a valid creation date gets an empty cell.
                 return i.header.createdAt.isValid()
                            ? i.header.createdAt.toString(FormValues::dayPattern)
                            : QString();
             },
         .maxWidth = 0},
        {.header = "Total",
         .text = [](const InvoiceModel &i) { return FormatCurrency::format(i.header.total); },
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .maxWidth = 0},
    };
}

} // namespace new_credit_note
