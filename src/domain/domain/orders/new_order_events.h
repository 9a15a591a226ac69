#pragma once

#include "contract/orders/create_order_request.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/shared/request_event.h"

// The new-order editor takes the shared editor events and its own save.

// "Save" of the new-order page.
using CreateOrderEvent = RequestEvent<struct CreateOrderEventTag, CreateOrderRequest>;
