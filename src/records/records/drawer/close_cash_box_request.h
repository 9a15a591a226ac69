#pragma once

#include "platform/json/json_record.h"

#include <QDateTime>

#include <optional>

// Closes the cash drawer of one day, with the cash counted in it (sent only
// when the cashier counted).
struct CloseCashBoxRequest {
    QDateTime date{};
    std::optional<double> countedCash{};

    void toJson(JsonWriter &json) const;
    bool operator==(const CloseCashBoxRequest &) const = default;
};
