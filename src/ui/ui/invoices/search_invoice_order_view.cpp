#include "ui/invoices/search_invoice_order_view.h"

#include "ui/invoices/invoice_orders_table.h"
#include "ui/order_editor/client_popup_frame.h"
#include "ui/order_editor/editor_page_answers.h"

namespace new_invoice {

SearchInvoiceOrderView::SearchInvoiceOrderView(NewInvoiceBloc *bloc, OrdersStateModel orders,
                                               QWidget *parent)
    : QWidget(parent)
    , _table(new InvoiceOrdersTable(bloc, std::move(orders))) {
    setObjectName(QStringLiteral("searchInvoiceOrderView"));
    order_editor::EditorPageAnswers::markSearchPopup(this);
    ClientPopupFrame::titled(this, QStringLiteral("Orders"), _table);
}

DialogFrame *SearchInvoiceOrderView::open(QWidget *context, NewInvoiceBloc *bloc,
                                          OrdersStateModel orders) {
    return ClientPopupFrame::openOver(context, new SearchInvoiceOrderView(bloc, std::move(orders)));
}

} // namespace new_invoice
