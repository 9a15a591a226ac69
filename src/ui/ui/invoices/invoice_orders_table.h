#pragma once

#include "domain/invoices/new_invoice_bloc.h"
#include "ui/order_editor/source_documents_table.h"
#include "ui/order_editor/source_popup_view.h"

#include <QList>

class QPushButton;

namespace new_invoice {

// The body of the order pop-up of the new-invoice page: a search field over the
// orders found (or "No results found."), then "Accept". Ticked orders are kept
// by their id, in ticking order, across the pop-up's searches, so an order
// ticked before stays chosen when a new list no longer shows it, and a new list
// shows a tick only beside an order that was chosen. "Accept", offered while an
// order is ticked, makes the ticked orders into one invoice; a tap on a row
// makes that order alone into it.
class InvoiceOrdersTable : public order_editor::SourceDocumentsTable<NewInvoiceBloc> {
    Q_OBJECT
public:
    static inline const QString popupName = QStringLiteral("searchInvoiceOrderView");
    static inline const QString popupTitleKey = QStringLiteral("Orders");

    InvoiceOrdersTable(NewInvoiceBloc *bloc, OrdersStateModel orders, QWidget *parent = nullptr);

    QPushButton *acceptButton() const { return _accept; }
    const QList<qint64> &selection() const { return _selection; }

private:
    QList<TableColumn<OrderModel>> columns() override;
    QWidget *checkCell(const OrderModel &order, QWidget *parent);
    void tick(qint64 id, bool ticked);
    void accept();

    QList<qint64> _selection;
    QPushButton *_accept;
};

// The order pop-up of the new-invoice page: the title "Orders" with the close
// button, a divider, and the orders found with their own search and "Accept".
using SearchInvoiceOrderView = order_editor::SourcePopupView<InvoiceOrdersTable>;

} // namespace new_invoice
