#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Opens a cash drawer, or records what was missing or left over in it. It
// names the drawer it writes, by its day and its user (the page's drawer
// sends both); one that names neither writes the caller's drawer of today.
struct SaveBalanceRequest {
    double balance = 0;
    double missing = 0;
    double leftOver = 0;
    std::optional<QDateTime> date{};
    std::optional<QString> selectedUser{};

    static SaveBalanceRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const SaveBalanceRequest &) const = default;
};
