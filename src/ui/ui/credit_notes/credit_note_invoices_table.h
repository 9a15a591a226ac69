#pragma once

#include "records/invoices/invoice_state_model.h"

#include <QList>
#include <QWidget>

class CustomDataTable;
class NewCreditNoteBloc;
class QStackedLayout;

namespace order_editor {
class PopupSearchField;
}

namespace new_credit_note {

// The body of the invoice dialog of the new-credit-note page: a search field
// over the completed invoices found, or "No results found.". A tap on a row
// makes that invoice into the credit note and closes the dialog. The list is
// replaced by each answer of the dialog's own search.
class CreditNoteInvoicesTable : public QWidget {
    Q_OBJECT
public:
    CreditNoteInvoicesTable(NewCreditNoteBloc *bloc, InvoiceStateModel invoices,
                            QWidget *parent = nullptr);

    order_editor::PopupSearchField *searchField() const { return _search; }
    CustomDataTable *table() const { return _table; }
    const QList<InvoiceModel> &shown() const { return _invoices.invoices; }

private:
    void show(InvoiceStateModel invoices);
    void choose(int row);

    NewCreditNoteBloc *_bloc;
    InvoiceStateModel _invoices;
    order_editor::PopupSearchField *_search;
    QStackedLayout *_stack = nullptr;
    CustomDataTable *_table;
};

} // namespace new_credit_note
