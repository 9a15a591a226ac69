#pragma once

#include "domain/shared/list/list_states.h"
#include "platform/bloc/bloc.h"
#include "records/orders/order_model.h"
#include "records/orders/orders_state_model.h"

#include <QString>

// Every state of OrdersBloc carries the page of orders on show; the plain
// OrdersStates means "show the list".
class OrdersStates : public ListState<OrdersStateModel> {
public:
    using ListState::ListState;
};

// A search is under way: the page shows the loading indicator. The kitchen
// board has a state of this name too.
namespace orders {
class LoadingOrders : public ListLoading<OrdersStates> {
public:
    using ListLoading::ListLoading;
};
} // namespace orders

// A change succeeded; the text is translated already.
class OrdersMessage : public ListMessage<OrdersStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by OrdersStates.
class ShowDeleteOrder : public ListDialogState<OrdersStates, OrderModel> {
public:
    using ListDialogState::ListDialogState;
};

// `record` is the ERP's report on the order, as the server keeps it.
class ShowErrorErpState : public ListDialogState<OrdersStates, QString> {
public:
    using ListDialogState::ListDialogState;
};
