/*
 * Maps the change of a user's role to and from JSON through one table; userId must be non-empty
 * text of up to 300 characters, while roleId is required but has no bounds here.
 */
#include "contract/roles/user_role_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("userId", &UserRoleRequest::userId,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::required("roleId", &UserRoleRequest::roleId),
};
} // namespace

UserRoleRequest UserRoleRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void UserRoleRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
