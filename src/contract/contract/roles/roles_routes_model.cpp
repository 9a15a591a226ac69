/*
 * Converts a role and its permissions to and from JSON; UpdateRoleRoutesRequest::toJson also
 * writes through here, so a changed key alters that request too.
 */
#include "contract/roles/roles_routes_model.h"

#include "platform/json/json_record.h"

RolesRoutesModel RolesRoutesModel::fromJson(const JsonReader &json) {
    return {
        json.required<AppRoleModel>("role"),
        json.required<QList<AppRouteModel>>("routes"),
    };
}

void RolesRoutesModel::toJson(JsonWriter &json) const {
    json.write("role", role).write("routes", routes);
}
