#pragma once

#include "platform/json/json_record.h"

// Opens the cash drawer, or records what was missing or left over in it.
struct SaveBalanceRequest {
    double balance = 0;
    double missing = 0;
    double leftOver = 0;

    void toJson(JsonWriter &json) const;
    bool operator==(const SaveBalanceRequest &) const = default;
};
