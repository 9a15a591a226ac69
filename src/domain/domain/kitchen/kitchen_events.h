#pragma once

#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/update_kitchen_order_request.h"

#include <QtGlobal>

// What the kitchen board asks of KitchenBloc.
class KitchenEvents {};

// Loads the board with the loading view: opening the page, a family chosen.
class FetchOrdersEvent : public KitchenEvents {
public:
    explicit FetchOrdersEvent(KitchenOrderRequest request)
        : request(std::move(request)) {}
    KitchenOrderRequest request;
};

// The board's periodic refresh: no loading view, the board stays in place.
class FetchOrdersTimerEvent : public KitchenEvents {
public:
    explicit FetchOrdersTimerEvent(KitchenOrderRequest request)
        : request(std::move(request)) {}
    KitchenOrderRequest request;
};

// One unit of an order line was served: held for the undo window, then sent.
class OrderDeliveredEvent : public KitchenEvents {
public:
    explicit OrderDeliveredEvent(UpdateKitchenOrderRequest request)
        : request(request) {}
    UpdateKitchenOrderRequest request;
};

// The last unit of the line marked served, still held, was not served after all.
class UndoDeliveryEvent : public KitchenEvents {
public:
    explicit UndoDeliveryEvent(UpdateKitchenOrderRequest request)
        : request(request) {}
    UpdateKitchenOrderRequest request;
};

// The holder's own: the undo window of the tap `token` has passed.
class SendDeliveryEvent : public KitchenEvents {
public:
    explicit SendDeliveryEvent(quint64 token)
        : token(token) {}
    quint64 token;
};
