#pragma once

#include "platform/bloc/bloc.h"
#include "records/kitchen/kitchen_state_model.h"

// Every state carries the board; the plain KitchenStates means "show it".
class KitchenStates : public ModelState<KitchenStateModel> {
public:
    // What the page shows, read without telling the state classes apart.
    enum class Status { board, loading };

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
