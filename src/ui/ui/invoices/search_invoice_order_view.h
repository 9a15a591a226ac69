#pragma once

#include "records/orders/orders_state_model.h"

#include <QWidget>

class DialogFrame;
class NewInvoiceBloc;

namespace new_invoice {

class InvoiceOrdersTable;

// The order pop-up of the new-invoice page: the title "Orders" with the close
// button, a divider, and the orders found with their own search and "Accept".
class SearchInvoiceOrderView : public QWidget {
    Q_OBJECT
public:
    SearchInvoiceOrderView(NewInvoiceBloc *bloc, OrdersStateModel orders,
                           QWidget *parent = nullptr);

    InvoiceOrdersTable *table() const { return _table; }

    // Opens the pop-up over the window of `context`; a click outside closes it.
    static DialogFrame *open(QWidget *context, NewInvoiceBloc *bloc, OrdersStateModel orders);

private:
    InvoiceOrdersTable *_table;
};

} // namespace new_invoice
