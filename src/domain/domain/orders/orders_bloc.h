#pragma once

#include "domain/orders/orders_events.h"
#include "domain/orders/orders_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/orders/orders_repository_interface.h"

#include <QObject>

#include <functional>
#include <memory>

// The page of orders that the orders page shows, and the changes made from it:
// cancelling an order and passing orders on to the ERP. Requests to open the
// cancel confirmation or the ERP's report come back as one-shot states that
// the page answers.
//
// Progress and failures of changes go through the UI channel handed in, each with
// its own fixed failure text; a successful change searches page 1 of the whole
// list again.
class OrdersBloc : public ListBloc<OrdersStates, orders::LoadingOrders, OrdersMessage> {
public:
    explicit OrdersBloc(UIBloc &ui, std::shared_ptr<OrdersRepositoryInterface> repository);

    // Whether the user may start a new order (OrderNumberCheck): `allowedThen`
    // runs when the server allows it, `finished` once the answer is in, both
    // only while `context` lives.
    void askNewOrder(QObject *context, std::function<void()> allowedThen,
                     std::function<void()> finished) const;

private:
    std::shared_ptr<OrdersRepositoryInterface> _orders;
};
