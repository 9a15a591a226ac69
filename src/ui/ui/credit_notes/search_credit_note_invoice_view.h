#pragma once

#include "records/invoices/invoice_state_model.h"
#include "ui/credit_notes/credit_note_invoices_table.h"
#include "ui/order_editor/source_popup_view.h"

class DialogFrame;
class NewCreditNoteBloc;

namespace new_credit_note {

// The invoice dialog of the new-credit-note page: the title "Invoices" with the
// close button, a divider, and the completed invoices found with their own
// search.
class SearchCreditNoteInvoiceView : public order_editor::SourcePopupView<CreditNoteInvoicesTable> {
    Q_OBJECT
public:
    SearchCreditNoteInvoiceView(NewCreditNoteBloc *bloc, InvoiceStateModel invoices,
                                QWidget *parent = nullptr);

    // Opens the dialog over the window of `context`, in place of the editor's
    // search pop-up on show; a click outside closes it.
    static DialogFrame *open(QWidget *context, NewCreditNoteBloc *bloc, InvoiceStateModel invoices);
};

} // namespace new_credit_note
