#pragma once

#include "contract/documents/document_product_request.h"
#include "platform/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// A new order as the new-order page saves it. It always goes out in the state
// "Created" with an empty comment.
struct CreateOrderRequest {
    qint64 clientId = 0;
    std::optional<qint64> sellerId{};       // none when no seller was chosen
    std::optional<qint64> secondSellerId{}; // none when fewer than two were chosen
    QList<OrderProductRequest> products{};
    QString comment{};
    QString state = QStringLiteral("Created"); // a new order is open whatever it names

    static CreateOrderRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateOrderRequest &) const = default;
};
