#pragma once

#include "contract/orders/update_order_request.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/shared/request_event.h"
#include "records/shared/search_requests.h"

// The order-editing editor takes the shared editor events, the loading of its
// order and its own save.

// Loads the order to edit.
using FetchOrder = RequestEvent<struct FetchOrderTag, SearchOrderRequest>;

// "Save" of the order edit page.
using EditOrderEvent = RequestEvent<struct EditOrderEventTag, UpdateOrderRequest>;
