#pragma once

#include "domain/shared/request_event.h"
#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/update_kitchen_order_request.h"

#include <QtGlobal>

// What the kitchen board asks of KitchenBloc.
class KitchenEvents {};

// Loads the board with the loading view: opening the page, a family chosen.
using FetchOrdersEvent = RequestEvent<struct FetchOrdersEventTag, KitchenOrderRequest>;

// The board's periodic refresh: no loading view, the board stays in place.
using FetchOrdersTimerEvent = RequestEvent<struct FetchOrdersTimerEventTag, KitchenOrderRequest>;

// One unit of an order line was served: held for the undo window, then sent.
using OrderDeliveredEvent = RequestEvent<struct OrderDeliveredEventTag, UpdateKitchenOrderRequest>;

// The last unit of the line marked served, still held, was not served after all.
using UndoDeliveryEvent = RequestEvent<struct UndoDeliveryEventTag, UpdateKitchenOrderRequest>;

// The holder's own: the undo window of the tap `token` has passed.
class SendDeliveryEvent : public KitchenEvents {
public:
    explicit SendDeliveryEvent(quint64 token)
        : token(token) {}
    quint64 token;
};
