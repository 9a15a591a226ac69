#include "ui/invoices/search_invoice_order_view.h"

#include "ui/invoices/invoice_orders_table.h"
#include "ui/order_editor/client_popup_frame.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

namespace new_invoice {

SearchInvoiceOrderView::SearchInvoiceOrderView(NewInvoiceBloc *bloc, OrdersStateModel orders,
                                               QWidget *parent)
    : QWidget(parent)
    , _table(new InvoiceOrdersTable(bloc, std::move(orders))) {
    setObjectName(QStringLiteral("searchInvoiceOrderView"));
    order_editor::EditorPageAnswers::markSearchPopup(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RecordDialog(QStringLiteral("Orders"), _table));
}

DialogFrame *SearchInvoiceOrderView::open(QWidget *context, NewInvoiceBloc *bloc,
                                          OrdersStateModel orders) {
    auto *dialog =
        new ClientPopupFrame(new SearchInvoiceOrderView(bloc, std::move(orders)), context);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}

} // namespace new_invoice
