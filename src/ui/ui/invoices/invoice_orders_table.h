#pragma once

#include "records/orders/orders_state_model.h"

#include <QList>
#include <QWidget>

class CustomDataTable;
class NewInvoiceBloc;
class QPushButton;
class QStackedLayout;

namespace order_editor {
class PopupSearchField;
}

namespace new_invoice {

// The body of the order pop-up of the new-invoice page: a search field over the
// orders found (or "No results found."), then "Accept". Ticked orders are kept
// by their id, in ticking order, across the pop-up's searches, so an order
// ticked before stays chosen when a new list no longer shows it, and a new list
// shows a tick only beside an order that was chosen. "Accept", offered while an
// order is ticked, makes the ticked orders into one invoice; a tap on a row
// makes that order alone into it.
class InvoiceOrdersTable : public QWidget {
    Q_OBJECT
public:
    InvoiceOrdersTable(NewInvoiceBloc *bloc, OrdersStateModel orders, QWidget *parent = nullptr);

    order_editor::PopupSearchField *searchField() const { return _search; }
    CustomDataTable *table() const { return _table; }
    QPushButton *acceptButton() const { return _accept; }
    const QList<OrderModel> &shown() const { return _orders.orders; }
    const QList<qint64> &selection() const { return _selection; }

private:
    void show(OrdersStateModel orders);
    QWidget *checkCell(const OrderModel &order, QWidget *parent);
    void tick(qint64 id, bool ticked);
    void choose(int row);
    void accept();

    NewInvoiceBloc *_bloc;
    OrdersStateModel _orders;
    QList<qint64> _selection;
    order_editor::PopupSearchField *_search;
    QStackedLayout *_stack = nullptr;
    CustomDataTable *_table;
    QPushButton *_accept;
};

} // namespace new_invoice
