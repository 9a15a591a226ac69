#pragma once

#include "contract/roles/app_route_model.h"
#include "contract/roles/roles_routes_model.h"
#include "platform/json/json_fwd.h"

#include <QList>

// The company's roles with their permissions, and every permission there is.
class RolesPermissionsStateModel {
public:
    QList<RolesRoutesModel> rolesRoutes{};
    QList<AppRouteModel> appRoutes{};

    // The answer's "rolesRoutes" and "appRoutes", both required.
    static RolesPermissionsStateModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const RolesPermissionsStateModel &) const = default;
};
