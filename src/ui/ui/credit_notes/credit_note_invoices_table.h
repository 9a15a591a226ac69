#pragma once

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "ui/order_editor/source_documents_table.h"
#include "ui/order_editor/source_popup_view.h"

namespace new_credit_note {

// The body of the invoice dialog of the new-credit-note page: a search field
// over the completed invoices found, or "No results found.". A tap on a row
// makes that invoice into the credit note and closes the dialog. The list is
// replaced by each answer of the dialog's own search.
class CreditNoteInvoicesTable : public order_editor::SourceDocumentsTable<NewCreditNoteBloc> {
    Q_OBJECT
public:
    static inline const QString popupName = QStringLiteral("searchCreditNoteInvoiceView");
    static inline const QString popupTitleKey = QStringLiteral("Invoices");

    CreditNoteInvoicesTable(NewCreditNoteBloc *bloc, InvoiceStateModel invoices,
                            QWidget *parent = nullptr);

private:
    QList<TableColumn<InvoiceModel>> columns() override;
};

// The invoice dialog of the new-credit-note page: the title "Invoices" with the
// close button, a divider, and the completed invoices found with their own
// search.
using SearchCreditNoteInvoiceView = order_editor::SourcePopupView<CreditNoteInvoicesTable>;

} // namespace new_credit_note
