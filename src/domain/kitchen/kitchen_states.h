#pragma once

#include "platform/bloc/bloc.h"
#include "records/kitchen/kitchen_state_model.h"

// Every state carries the board; the plain KitchenStates means "show it".
class KitchenStates : public ModelState<KitchenStateModel> {
public:
    using ModelState::ModelState;
};

// A full load is under way: the page shows the loading view instead of the board.
class LoadingOrders : public KitchenStates {
public:
    using KitchenStates::KitchenStates;
};
