#pragma once

#include "platform/json/json_record.h"

#include <QDateTime>

// Closes the cash drawer of one day.
struct CloseCashBoxRequest {
    QDateTime date{};

    void toJson(JsonWriter &json) const;
    bool operator==(const CloseCashBoxRequest &) const = default;
};
