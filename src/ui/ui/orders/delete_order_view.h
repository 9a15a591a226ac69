#pragma once

#include "records/orders/order_model.h"
#include "ui/shared/lists/delete_view.h"

class CustomDialogGeneral;
class OrdersBloc;

// The confirmation before an order is cancelled, naming it by its number and
// client; "Delete" closes it and asks `bloc` to cancel the order.
class DeleteOrderView : public DeleteView {
    Q_OBJECT
public:
    DeleteOrderView(OrdersBloc &bloc, const OrderModel &order, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, OrdersBloc &bloc, const OrderModel &order);
};
