/*
 * Reads and writes a user paired with a role: reading requires the user but accepts a missing
 * role.
 */
#include "records/roles/user_role_model.h"

#include "platform/json/json_record.h"

UserRoleModel UserRoleModel::fromJson(const JsonReader &json) {
    return {
        json.required<UserModel>("user"),
        json.optional<AppRoleModel>("role"),
    };
}

void UserRoleModel::toJson(JsonWriter &json) const {
    json.write("user", user).write("role", role);
}
