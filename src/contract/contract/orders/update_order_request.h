#pragma once

#include "contract/documents/document_product_request.h"
#include "platform/json/json_fwd.h"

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

    static UpdateOrderRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateOrderRequest &) const = default;
};
