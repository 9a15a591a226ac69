/*
 * Converts a role from and to JSON under the same four keys; fromJson passes the values by
 * position, so their order must match the one AppRoleModel takes them in.
 */
#include "records/roles/app_role_model.h"

AppRoleModel AppRoleModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<int>("companyId"),
        json.required<QString>("name"),
        json.required<QString>("normalizedName"),
    };
}

void AppRoleModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("name", name)
        .write("normalizedName", normalizedName);
}
