#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// Lets a user in, or keeps the user out.
struct UserActivationRequest {
    QString userId{};
    bool isAuthorized = false;

    static UserActivationRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UserActivationRequest &) const = default;
};
