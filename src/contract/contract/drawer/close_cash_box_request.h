#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Closes the cash drawer of one day, with the cash counted in it (sent only
// when the cashier counted), of the user it names (the caller's when none).
struct CloseCashBoxRequest {
    QDateTime date{};
    std::optional<double> countedCash{};
    std::optional<QString> selectedUser{};

    static CloseCashBoxRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CloseCashBoxRequest &) const = default;
};
