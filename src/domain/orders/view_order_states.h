#pragma once

#include "platform/bloc/bloc.h"
#include "records/orders/view_order_state_model.h"

// The plain state of the order view: show the order as it was fetched.
class ViewOrderStates : public ModelState<ViewOrderStateModel> {
public:
    using ModelState::ModelState;
};

// The order-editing editor has states of the same names over its own model.
namespace view_order {

// The order is being fetched: the page shows the loading indicator.
class LoadingOrder : public ViewOrderStates {
public:
    using ViewOrderStates::ViewOrderStates;
};

// The server has no such order.
class OrderNotFound : public ViewOrderStates {
public:
    using ViewOrderStates::ViewOrderStates;
};

// The order could not be had for another reason.
class OrderErrorPage : public ViewOrderStates {
public:
    using ViewOrderStates::ViewOrderStates;
};

// One-shot: the model's printed document is ready to show; followed at once by
// the plain state.
class ShowViewOrder : public ViewOrderStates {
public:
    using ViewOrderStates::ViewOrderStates;
};

} // namespace view_order
