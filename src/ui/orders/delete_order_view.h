#pragma once

#include "records/orders/order_model.h"

#include <QWidget>

class CustomDialogGeneral;
class DeleteConfirmation;

// The confirmation before an order is cancelled, naming it by its number and
// client; "Delete" closes it and asks OrdersBloc to cancel the order.
class DeleteOrderView : public QWidget {
    Q_OBJECT
public:
    explicit DeleteOrderView(const OrderModel &order, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, const OrderModel &order);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
