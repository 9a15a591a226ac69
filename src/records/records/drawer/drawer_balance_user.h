#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A user whose drawer the cash drawer's user filter offers.
struct DrawerBalanceUser {
    QString userId;
    QString userName;
    QString name;

    static DrawerBalanceUser fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DrawerBalanceUser &) const = default;
};
