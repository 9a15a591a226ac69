#pragma once

#include "contract/roles/app_role_model.h"
#include "platform/json/json_fwd.h"
#include "records/account/user_model.h"

#include <optional>

// A user with the user's role, if any.
class UserRoleModel {
public:
    UserModel user{};
    std::optional<AppRoleModel> role{};

    static UserRoleModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UserRoleModel &) const = default;
};
