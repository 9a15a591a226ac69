#pragma once

#include "platform/json/json_record.h"
#include "records/roles/app_route_model.h"
#include "records/roles/roles_routes_model.h"

#include <QList>

// The company's roles with their permissions, and every permission there is.
class RolesPermissionsStateModel {
public:
    QList<RolesRoutesModel> rolesRoutes{};
    QList<AppRouteModel> appRoutes{};

    // The answer's "rolesRoutes" and "appRoutes", both required.
    static RolesPermissionsStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<RolesRoutesModel>>("rolesRoutes"),
                json.required<QList<AppRouteModel>>("appRoutes")};
    }

    bool operator==(const RolesPermissionsStateModel &) const = default;
};
