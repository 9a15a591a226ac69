#pragma once

#include "domain/order_editor/order_editor_states.h"
#include "platform/bloc/bloc.h"
#include "records/orders/edit_order_state_model.h"

// The plain state of the order-editing editor: show the order as it stands.
class EditOrderStates : public order_editor::EditorState<EditOrderStateModel> {
public:
    using StatusState::StatusState;
};

// The order-editing editor's signal states: those it shares with the new-order
// editor, and the three of the order's loading.
namespace edit_order {
using OrderClientLoading = order_editor::OrderClientLoading<EditOrderStates>;
using ShowSearchOrderClient = order_editor::ShowSearchOrderClient<EditOrderStates>;
using ShowSearchOrderClientPopup = order_editor::ShowSearchOrderClientPopup<EditOrderStates>;
using ClearOrderClient = order_editor::ClearOrderClient<EditOrderStates>;
using ShowAddClient = order_editor::ShowAddClient<EditOrderStates>;
using OrderProductLoading = order_editor::OrderProductLoading<EditOrderStates>;
using ShowSearchOrderProduct = order_editor::ShowSearchOrderProduct<EditOrderStates>;
using ShowSearchOrderProductPopup = order_editor::ShowSearchOrderProductPopup<EditOrderStates>;
using ClearOrderProduct = order_editor::ClearOrderProduct<EditOrderStates>;
using RefreshNewOrderState = order_editor::RefreshNewOrderState<EditOrderStates>;
using ShowOrder = order_editor::ShowOrder<EditOrderStates>;
using RedirectOnSuccess = order_editor::RedirectOnSuccess<EditOrderStates>;

// The order is being loaded; the server does not know it; loading it failed
// otherwise.
using LoadingOrder = WithStatus<EditOrderStates, order_editor::EditorStatus::LoadingOrder>;
using OrderNotFound = WithStatus<EditOrderStates, order_editor::EditorStatus::OrderNotFound>;
using OrderErrorPage = WithStatus<EditOrderStates, order_editor::EditorStatus::OrderError>;
} // namespace edit_order
