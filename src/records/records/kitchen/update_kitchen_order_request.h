#pragma once

#include "platform/json/json_fwd.h"

// Marks one unit of an order line delivered.
struct UpdateKitchenOrderRequest {
    qint64 id = 0; // the order line, not the order
    qint64 productId = 0;

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateKitchenOrderRequest &) const = default;
};
