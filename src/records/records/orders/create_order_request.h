#pragma once

#include "records/shared/document_product_request.h"

#include <QList>

#include <optional>

// A new order as the new-order page saves it. It always goes out in the state
// "Created" with an empty comment.
struct CreateOrderRequest {
    qint64 clientId = 0;
    std::optional<qint64> sellerId{};       // none when no seller was chosen
    std::optional<qint64> secondSellerId{}; // none when fewer than two were chosen
    QList<OrderProductRequest> products{};

    void toJson(JsonWriter &json) const;
    bool operator==(const CreateOrderRequest &) const = default;
};
