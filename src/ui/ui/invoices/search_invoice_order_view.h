#pragma once

#include "records/orders/orders_state_model.h"
#include "ui/invoices/invoice_orders_table.h"
#include "ui/order_editor/source_popup_view.h"

class DialogFrame;
class NewInvoiceBloc;

namespace new_invoice {

// The order pop-up of the new-invoice page: the title "Orders" with the close
// button, a divider, and the orders found with their own search and "Accept".
class SearchInvoiceOrderView : public order_editor::SourcePopupView<InvoiceOrdersTable> {
    Q_OBJECT
public:
    SearchInvoiceOrderView(NewInvoiceBloc *bloc, OrdersStateModel orders,
                           QWidget *parent = nullptr);

    // Opens the pop-up over the window of `context`, in place of the editor's
    // search pop-up on show; a click outside closes it.
    static DialogFrame *open(QWidget *context, NewInvoiceBloc *bloc, OrdersStateModel orders);
};

} // namespace new_invoice
