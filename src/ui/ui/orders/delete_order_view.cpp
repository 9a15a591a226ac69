/*
 * Names the order as number, dash and client, and posts DeleteOrderEvent when confirmed. The
 * callback copies the order's id, so `order` need not outlive the constructor, but it holds `bloc`
 * by reference, which must.
 */
#include "ui/orders/delete_order_view.h"

#include "domain/orders/orders_bloc.h"
#include "ui/shared/lists/record_dialog.h"

DeleteOrderView::DeleteOrderView(OrdersBloc &bloc, const OrderModel &order, QWidget *parent)
    : DeleteView(
          order.order.orderNumber + QStringLiteral(" - ") + order.clientName,
          [&bloc, id = order.order.id] { bloc.add(DeleteOrderEvent(DeleteOrderRequest{id})); },
          parent) {
}

CustomDialogGeneral *DeleteOrderView::open(QWidget *opener, OrdersBloc &bloc,
                                           const OrderModel &order) {
    return RecordDialog::openCentred(QStringLiteral("Delete Order"),
                                     new DeleteOrderView(bloc, order), opener);
}
