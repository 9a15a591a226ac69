#include "ui/orders/delete_order_view.h"

#include "domain/orders/orders_bloc.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

DeleteOrderView::DeleteOrderView(OrdersBloc &bloc, const OrderModel &order, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          order.order.orderNumber + QStringLiteral(" - ") + order.clientName,
          [&bloc, id = order.order.id] { bloc.add(DeleteOrderEvent(DeleteOrderRequest{id})); },
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteOrderView::open(QWidget *opener, OrdersBloc &bloc,
                                           const OrderModel &order) {
    return RecordDialog::openCentred(QStringLiteral("Delete Order"),
                                     new DeleteOrderView(bloc, order), opener);
}
