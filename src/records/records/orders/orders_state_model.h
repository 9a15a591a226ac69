#pragma once

#include "platform/json/json_record.h"
#include "records/orders/order_model.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

// One page of the order list, or of the order search of the new-invoice page.
class OrdersStateModel {
public:
    QList<OrderModel> orders{};
    PaginationMetadataModel metadata{};

    // No orders, on the initial page.
    static OrdersStateModel initial() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "orders" and "metadata", both required.
    static OrdersStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<OrderModel>>("orders"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const OrdersStateModel &) const = default;
};
