#include "records/account/current_user_model.h"

CurrentUserModel CurrentUserModel::empty() {
    return {UserModel::empty(), QString(), QStringList(), std::nullopt};
}

CurrentUserModel CurrentUserModel::fromJson(const JsonReader &json) {
    return {
        json.required<UserModel>("user"),
        json.required<QString>("role"),
        json.required<QStringList>("roleRoutes"),
        json.optional<bool>("isCashboxClosed"),
    };
}

void CurrentUserModel::toJson(JsonWriter &json) const {
    json.write("user", user)
        .write("role", role)
        .write("roleRoutes", roleRoutes)
        .write("isCashboxClosed", isCashboxClosed);
}
