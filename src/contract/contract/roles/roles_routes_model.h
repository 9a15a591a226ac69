/*
 * Holds one role beside its list of permissions, both as an entry of RolesPermissionsStateModel
 * and as the written form of UpdateRoleRoutesRequest.
 */
#pragma once

#include "contract/roles/app_role_model.h"
#include "contract/roles/app_route_model.h"
#include "platform/json/json_fwd.h"

#include <QList>

// A role with the permissions granted to it.
class RolesRoutesModel {
public:
    AppRoleModel role{};
    QList<AppRouteModel> routes{};

    static RolesRoutesModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const RolesRoutesModel &) const = default;
};
