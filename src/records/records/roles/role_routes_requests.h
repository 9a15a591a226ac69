#pragma once

#include "platform/json/json_fwd.h"
#include "records/roles/app_role_model.h"
#include "records/roles/app_route_model.h"

#include <QList>
#include <QString>

// A new role with the permissions chosen for it.
struct CreateRoleRoutesRequest {
    QString roleName{};
    QList<AppRouteModel> routes{}; // never empty: the form refuses a role without permissions

    void toJson(JsonWriter &json) const;
    bool operator==(const CreateRoleRoutesRequest &) const = default;
};

// An edited role: its route permissions followed by its action permissions,
// written as the role-with-permissions record is.
struct UpdateRoleRoutesRequest {
    AppRoleModel role{};
    QList<AppRouteModel> routes{};

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateRoleRoutesRequest &) const = default;
};
