#pragma once

#include "domain/order_editor/order_editor_events.h"
#include "records/orders/update_order_request.h"
#include "records/shared/search_requests.h"

// The order-editing editor takes the shared editor events, the loading of its
// order and its own save.
class EditOrderEvents : public order_editor::OrderEditorEvents {};

// Loads the order to edit.
class FetchOrder : public EditOrderEvents {
public:
    explicit FetchOrder(SearchOrderRequest request)
        : request(request) {}
    SearchOrderRequest request;
};

// "Save" of the order edit page.
class EditOrderEvent : public EditOrderEvents {
public:
    explicit EditOrderEvent(UpdateOrderRequest request)
        : request(std::move(request)) {}
    UpdateOrderRequest request;
};
