#pragma once

#include "records/shared/document_product_request.h"

#include <QList>
#include <QString>

#include <optional>

// An edited order as the order-edit page saves it; comment and state go back
// as they were loaded.
struct UpdateOrderRequest {
    qint64 id = 0;
    qint64 clientId = 0;
    QString comment{};
    QString state{};
    std::optional<qint64> sellerId{};
    std::optional<qint64> secondSellerId{};
    QList<OrderProductRequest> products{};

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateOrderRequest &) const = default;
};
