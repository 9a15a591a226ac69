#pragma once

#include "domain/order_editor/order_editor_events.h"
#include "records/orders/create_order_request.h"

// The new-order editor takes the shared editor events and its own save.
class NewOrderEvents : public order_editor::OrderEditorEvents {};

// "Save" of the new-order page.
class CreateOrderEvent : public NewOrderEvents {
public:
    explicit CreateOrderEvent(CreateOrderRequest request)
        : request(std::move(request)) {}
    CreateOrderRequest request;
};
