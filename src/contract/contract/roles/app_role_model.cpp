/*
 * Maps a role record to and from JSON with one table for both directions; all four keys are
 * required here, whereas SentRole reads a role from its id alone.
 */
#include "contract/roles/app_role_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &AppRoleModel::id),
    JsonField::required("companyId", &AppRoleModel::companyId),
    JsonField::required("name", &AppRoleModel::name),
    JsonField::required("normalizedName", &AppRoleModel::normalizedName),
};
} // namespace

AppRoleModel AppRoleModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void AppRoleModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
