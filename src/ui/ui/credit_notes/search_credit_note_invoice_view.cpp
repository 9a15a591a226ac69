#include "ui/credit_notes/search_credit_note_invoice_view.h"

#include "ui/credit_notes/credit_note_invoices_table.h"
#include "ui/order_editor/client_popup_frame.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

namespace new_credit_note {

SearchCreditNoteInvoiceView::SearchCreditNoteInvoiceView(NewCreditNoteBloc *bloc,
                                                         InvoiceStateModel invoices,
                                                         QWidget *parent)
    : QWidget(parent)
    , _table(new CreditNoteInvoicesTable(bloc, std::move(invoices))) {
    setObjectName(QStringLiteral("searchCreditNoteInvoiceView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RecordDialog(QStringLiteral("Invoices"), _table));
}

DialogFrame *SearchCreditNoteInvoiceView::open(QWidget *context, NewCreditNoteBloc *bloc,
                                               InvoiceStateModel invoices) {
    auto *dialog =
        new ClientPopupFrame(new SearchCreditNoteInvoiceView(bloc, std::move(invoices)), context);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}

} // namespace new_credit_note
