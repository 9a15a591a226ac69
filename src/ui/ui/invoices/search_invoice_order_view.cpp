/*
 * Puts the orders found into an InvoiceOrdersTable inside the shared source pop-up. open() builds
 * the view without a parent and hands it to openSourcePopup(), passing the orders on by move.
 */
#include "ui/invoices/search_invoice_order_view.h"

namespace new_invoice {

SearchInvoiceOrderView::SearchInvoiceOrderView(NewInvoiceBloc *bloc, OrdersStateModel orders,
                                               QWidget *parent)
    : SourcePopupView(QStringLiteral("searchInvoiceOrderView"), QStringLiteral("Orders"),
                      new InvoiceOrdersTable(bloc, std::move(orders)), parent) {
}

DialogFrame *SearchInvoiceOrderView::open(QWidget *context, NewInvoiceBloc *bloc,
                                          OrdersStateModel orders) {
    return order_editor::openSourcePopup(context,
                                         new SearchInvoiceOrderView(bloc, std::move(orders)));
}

} // namespace new_invoice
