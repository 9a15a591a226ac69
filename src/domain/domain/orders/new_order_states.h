#pragma once

#include "domain/order_editor/order_editor_states.h"
#include "platform/bloc/bloc.h"
#include "records/orders/new_order_state_model.h"

// The plain state of the new-order editor: show the order as it stands.
class NewOrderStates : public order_editor::EditorState<NewOrderStateModel> {
public:
    using StatusState::StatusState;
};

// The new-order editor's signal states; the order-editing editor has states of
// the same names over its own model.
namespace new_order {
using OrderClientLoading = order_editor::OrderClientLoading<NewOrderStates>;
using ShowSearchOrderClient = order_editor::ShowSearchOrderClient<NewOrderStates>;
using ShowSearchOrderClientPopup = order_editor::ShowSearchOrderClientPopup<NewOrderStates>;
using ClearOrderClient = order_editor::ClearOrderClient<NewOrderStates>;
using ShowAddClient = order_editor::ShowAddClient<NewOrderStates>;
using OrderProductLoading = order_editor::OrderProductLoading<NewOrderStates>;
using ShowSearchOrderProduct = order_editor::ShowSearchOrderProduct<NewOrderStates>;
using ShowSearchOrderProductPopup = order_editor::ShowSearchOrderProductPopup<NewOrderStates>;
using ClearOrderProduct = order_editor::ClearOrderProduct<NewOrderStates>;
using RefreshNewOrderState = order_editor::RefreshNewOrderState<NewOrderStates>;
using ShowOrder = order_editor::ShowOrder<NewOrderStates>;
using RedirectOnSuccess = order_editor::RedirectOnSuccess<NewOrderStates>;
} // namespace new_order
