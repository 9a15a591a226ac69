#pragma once

#include "domain/documents/document_view_states.h"
#include "platform/bloc/bloc.h"
#include "records/orders/view_order_state_model.h"

// The plain state of the order view: show the order as it was fetched.
class ViewOrderStates : public DocumentViewState<ViewOrderStateModel> {
public:
    using StatusState::StatusState;
};

// The order-editing editor has states of the same names over its own model.
namespace view_order {

// The order is being fetched: the page shows the loading indicator.
class LoadingOrder : public WithStatus<ViewOrderStates, DocumentViewStatus::Loading> {
public:
    using WithStatus::WithStatus;
};

// The server has no such order.
class OrderNotFound : public WithStatus<ViewOrderStates, DocumentViewStatus::NotFound> {
public:
    using WithStatus::WithStatus;
};

// The order could not be had for another reason.
class OrderErrorPage : public WithStatus<ViewOrderStates, DocumentViewStatus::Error> {
public:
    using WithStatus::WithStatus;
};

// One-shot: the model's printed document is ready to show; followed at once by
// the plain state.
class ShowViewOrder : public WithStatus<ViewOrderStates, DocumentViewStatus::Printed> {
public:
    using WithStatus::WithStatus;
};

} // namespace view_order
