#pragma once

#include "domain/order_editor/order_editor_bloc.h"
#include "domain/orders/new_order_events.h"
#include "domain/orders/new_order_states.h"
#include "server/orders/orders_repository_interface.h"

// The order a new-order page gathers before it exists: the client, at most two
// sellers, the lines with their prices and the price-range rows that priced
// them; "Save" creates it on the server and fetches its printed document.
// Each page makes its own and closes it when it leaves.
class NewOrderBloc : public OrderEditorBloc<NewOrderStates> {
public:
    NewOrderBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                 std::shared_ptr<OrdersRepositoryInterface> orders,
                 OrderEditorRepositories repositories);

    // The request "Save" sends for `model`: its client, the first two sellers
    // and one product line per order line, in order.
    static CreateOrderRequest createRequest(const NewOrderStateModel &model);

protected:
    void postSave() override;
    NewOrderStateModel emptyModel() const override { return {}; }
    // The sellers are a list: a client's second seller alone stands first.
    SellerSlots slotsOf(const NewOrderStateModel &model) const override;
    void setSlots(NewOrderStateModel &model, const SellerSlots &sellers) const override;
    // A new order has nothing of its own besides its content.
    NewOrderStateModel sameOrder(const NewOrderStateModel &) const override { return {}; }

private:
    QCoro::Task<> _createOrderEvent(const CreateOrderEvent &event);

    std::shared_ptr<OrdersRepositoryInterface> _orders;
};
