#include "records/orders/view_order_state_model.h"

ViewOrderStateModel ViewOrderStateModel::empty() {
    return fromEdit(EditOrderStateModel::empty());
}

ViewOrderStateModel ViewOrderStateModel::fromEdit(const EditOrderStateModel &order) {
    return {order.id,           order.client, order.products, order.numberOrder,
            order.orderDate,    order.state,  order.comment,  order.seller,
            order.secondSeller, std::nullopt, std::nullopt,   order.pricesList};
}
