/*
 * Maps the signed-in user to and from JSON through one table of fields, so an entry added there
 * takes effect in both directions.
 */
#include "records/account/current_user_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("user", &CurrentUserModel::user),
    JsonField::required("role", &CurrentUserModel::role),
    JsonField::required("roleRoutes", &CurrentUserModel::roleRoutes),
    JsonField::optional("isCashboxClosed", &CurrentUserModel::isCashboxClosed),
};
} // namespace

CurrentUserModel CurrentUserModel::empty() {
    // Values go by position, in the order the header declares the members; the cash box state
    // stays absent, which is not the same as open.
    return {UserModel::empty(), QString(), QStringList(), std::nullopt};
}

CurrentUserModel CurrentUserModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CurrentUserModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
