/*
 * Asks for confirmation before an order is deleted and, once the user agrees, posts a
 * DeleteOrderEvent with its id to OrdersBloc.
 */
#include "ui/orders/delete_order_view.h"

#include "domain/orders/orders_bloc.h"
#include "platform/registry/locator.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

DeleteOrderView::DeleteOrderView(const OrderModel &order, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          order.order.orderNumber + QStringLiteral(" - ") + order.clientName,
          [id = order.order.id] {
              // The callback holds its own copy of the id, because the order is passed by
              // reference and may be gone when the user answers.
              locator.get<OrdersBloc>()->add(DeleteOrderEvent(DeleteOrderRequest{id}));
          },
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteOrderView::open(QWidget *opener, const OrderModel &order) {
    return RecordDialog::openCentred(QStringLiteral("Delete Order"), new DeleteOrderView(order),
                                     opener);
}
