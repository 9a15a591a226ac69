/*
 * Pairs a user id with a role id and writes both as JSON; roleId is 0 until set.
 */
#pragma once

#include "platform/json/json_record.h"

#include <QString>

// Gives a user another role.
struct UserRoleRequest {
    QString userId{};
    qint64 roleId = 0;

    void toJson(JsonWriter &json) const { json.write("userId", userId).write("roleId", roleId); }
    bool operator==(const UserRoleRequest &) const = default;
};
