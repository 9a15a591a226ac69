#pragma once

#include "domain/documents/document_view_states.h"
#include "records/orders/view_order_state_model.h"

// The plain state of the order view: show the order as it was fetched.
using ViewOrderStates = DocumentViewState<ViewOrderStateModel>;

// The order-editing editor has states of the same names over its own model.
namespace view_order {
using LoadingOrder = DocumentViewStates<ViewOrderStateModel>::Loading;
using OrderNotFound = DocumentViewStates<ViewOrderStateModel>::NotFound;
using OrderErrorPage = DocumentViewStates<ViewOrderStateModel>::Error;
using ShowViewOrder = DocumentViewStates<ViewOrderStateModel>::Printed;
} // namespace view_order
