#pragma once

#include "records/invoices/invoice_state_model.h"

#include <QWidget>

class DialogFrame;
class NewCreditNoteBloc;

namespace new_credit_note {

class CreditNoteInvoicesTable;

// The invoice dialog of the new-credit-note page: the title "Invoices" with the
// close button, a divider, and the completed invoices found with their own
// search.
class SearchCreditNoteInvoiceView : public QWidget {
    Q_OBJECT
public:
    SearchCreditNoteInvoiceView(NewCreditNoteBloc *bloc, InvoiceStateModel invoices,
                                QWidget *parent = nullptr);

    CreditNoteInvoicesTable *table() const { return _table; }

    // Opens the dialog over the window of `context`; a click outside closes it.
    static DialogFrame *open(QWidget *context, NewCreditNoteBloc *bloc, InvoiceStateModel invoices);

private:
    CreditNoteInvoicesTable *_table;
};

} // namespace new_credit_note
