#pragma once

#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/update_kitchen_order_request.h"

// What the kitchen board asks of KitchenBloc.
class KitchenEvents {};

// Loads the board with the loading view: opening the page, a family chosen.
class FetchOrdersEvent : public KitchenEvents {
public:
    explicit FetchOrdersEvent(KitchenOrderRequest request)
        : request(std::move(request)) {}
    KitchenOrderRequest request;
};

// The board's periodic refresh, and its reload after a delivery: no loading
// view, the board stays in place.
class FetchOrdersTimerEvent : public KitchenEvents {
public:
    explicit FetchOrdersTimerEvent(KitchenOrderRequest request)
        : request(std::move(request)) {}
    KitchenOrderRequest request;
};

// One unit of an order line was served.
class OrderDeliveredEvent : public KitchenEvents {
public:
    explicit OrderDeliveredEvent(UpdateKitchenOrderRequest request)
        : request(request) {}
    UpdateKitchenOrderRequest request;
};
