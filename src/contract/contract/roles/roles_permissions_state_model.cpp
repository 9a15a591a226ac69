/*
 * Maps the answer with the granted and the available permissions to and from JSON; each
 * rolesRoutes entry is converted in turn by RolesRoutesModel's own methods.
 */
#include "contract/roles/roles_permissions_state_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("rolesRoutes", &RolesPermissionsStateModel::rolesRoutes),
    JsonField::required("appRoutes", &RolesPermissionsStateModel::appRoutes),
};
} // namespace

RolesPermissionsStateModel RolesPermissionsStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void RolesPermissionsStateModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
