#pragma once

#include "contract/roles/app_role_model.h"
#include "contract/roles/app_route_model.h"
#include "platform/json/json_fwd.h"

#include <QList>
#include <QString>

// A new role with the permissions chosen for it.
struct CreateRoleRoutesRequest {
    QString roleName{};
    QList<AppRouteModel> routes{}; // never empty: the form refuses a role without permissions

    static CreateRoleRoutesRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateRoleRoutesRequest &) const = default;
};

// An edited role: its route permissions followed by its action permissions,
// written as the role-with-permissions record is.
struct UpdateRoleRoutesRequest {
    AppRoleModel role{};
    QList<AppRouteModel> routes{};

    // Of the role only its "id" is read: the rest is the server's own.
    static UpdateRoleRoutesRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateRoleRoutesRequest &) const = default;
};

// A permission as a role's request names it. The server numbers permissions
// itself, so only the "route" is read; the number reads as 0.
struct SentRoute {
    AppRouteModel route{};

    static SentRoute fromJson(const JsonReader &json);
};

// The role a request names by its "id" alone.
struct SentRole {
    AppRoleModel role{};

    static SentRole fromJson(const JsonReader &json);
};
