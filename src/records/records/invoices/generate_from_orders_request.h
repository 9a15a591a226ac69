#pragma once

#include "platform/json/json_fwd.h"

#include <QList>

// Asks for a new invoice pre-filled from the ticked orders, in ticking order.
struct GenerateFromOrdersRequest {
    QList<qint64> ordersList{};

    void toJson(JsonWriter &json) const;
    bool operator==(const GenerateFromOrdersRequest &) const = default;
};
