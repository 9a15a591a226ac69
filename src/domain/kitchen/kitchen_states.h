#pragma once

#include "platform/bloc/bloc.h"
#include "records/kitchen/kitchen_state_model.h"
#include "records/kitchen/update_kitchen_order_request.h"

// Every state carries the board; the plain KitchenStates means "show it".
class KitchenStates : public ModelState<KitchenStateModel> {
public:
    // What the page shows, read without telling the state classes apart.
    enum class Status { board, loading, deliveryEnded };

    explicit KitchenStates(KitchenStateModel model = {}, Status status = Status::board)
        : ModelState(std::move(model))
        , status(status) {}

    Status status;
};

// A full load is under way: the page shows the loading view instead of the board.
class LoadingOrders : public KitchenStates {
public:
    explicit LoadingOrders(KitchenStateModel model = {})
        : KitchenStates(std::move(model), Status::loading) {}
};

// One-shot: the delivery of `line` ended, recorded and the board reloaded, or
// not. Where the board still shows the unit (the server did not record it, or
// the reload did not change the board) its button is given back. The state the
// page showed follows.
class DeliveryEnded : public KitchenStates {
public:
    DeliveryEnded(KitchenStateModel model, UpdateKitchenOrderRequest line)
        : KitchenStates(std::move(model), Status::deliveryEnded)
        , line(line) {}
    bool equals(const BlocState &other) const override {
        return KitchenStates::equals(other) &&
               static_cast<const DeliveryEnded &>(other).line == line;
    }

    UpdateKitchenOrderRequest line;
};
