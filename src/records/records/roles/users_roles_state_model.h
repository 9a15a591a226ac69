#pragma once

#include "contract/roles/app_role_model.h"
#include "platform/json/json_record.h"
#include "records/roles/user_role_model.h"

#include <QList>

// The company's users with their roles, and the roles there are.
class UsersRolesStateModel {
public:
    QList<UserRoleModel> usersRoles{};
    QList<AppRoleModel> appRoles{};

    // The answer's "usersRoles" and "appRoles", both required.
    static UsersRolesStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<UserRoleModel>>("usersRoles"),
                json.required<QList<AppRoleModel>>("appRoles")};
    }

    bool operator==(const UsersRolesStateModel &) const = default;
};
