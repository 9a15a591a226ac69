#pragma once

#include "domain/shared/list/list_states.h"
#include "platform/bloc/bloc.h"
#include "records/orders/order_model.h"
#include "records/orders/orders_state_model.h"

#include <QString>

// Every state of OrdersBloc carries the page of orders on show; the plain
// OrdersStates means "show the list".
using OrdersStates = ListState<OrdersStateModel>;

// A search is under way: the page shows the loading indicator. The kitchen
// board has a state of this name too.
namespace orders {
using LoadingOrders = ListLoading<OrdersStates>;
} // namespace orders

// A change succeeded; the text is translated already.
using OrdersMessage = ListMessage<OrdersStates>;

// One-shot states that open a dialog; each is followed at once by OrdersStates.
using ShowDeleteOrder = ListDialogState<OrdersStates, OrderModel>;
// `record` is the ERP's report on the order, as the server keeps it.
using ShowErrorErpState = ListDialogState<OrdersStates, QString>;
