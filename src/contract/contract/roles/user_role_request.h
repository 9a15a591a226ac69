/*
 * Pairs a user's identifier, which is text, with a role's identifier, which is a number.
 */
#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// Gives a user another role.
struct UserRoleRequest {
    QString userId{};
    qint64 roleId = 0;

    static UserRoleRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UserRoleRequest &) const = default;
};
