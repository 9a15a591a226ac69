/*
 * Puts a table of found invoices into the order editor's source pop-up, moving the invoice model
 * from the caller through the view into the table.
 */
#include "ui/credit_notes/search_credit_note_invoice_view.h"

namespace new_credit_note {

SearchCreditNoteInvoiceView::SearchCreditNoteInvoiceView(NewCreditNoteBloc *bloc,
                                                         InvoiceStateModel invoices,
                                                         QWidget *parent)
    : SourcePopupView(QStringLiteral("searchCreditNoteInvoiceView"), QStringLiteral("Invoices"),
                      new CreditNoteInvoicesTable(bloc, std::move(invoices)), parent) {
}

// Each call builds a new view without a parent and hands it to openSourcePopup.
DialogFrame *SearchCreditNoteInvoiceView::open(QWidget *context, NewCreditNoteBloc *bloc,
                                               InvoiceStateModel invoices) {
    return order_editor::openSourcePopup(
        context, new SearchCreditNoteInvoiceView(bloc, std::move(invoices)));
}

} // namespace new_credit_note
