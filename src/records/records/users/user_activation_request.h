#pragma once

#include "platform/json/json_record.h"

#include <QString>

// Lets a user in, or keeps the user out.
struct UserActivationRequest {
    QString userId{};
    bool isAuthorized = false;

    void toJson(JsonWriter &json) const {
        json.write("userId", userId).write("isAuthorized", isAuthorized);
    }
    bool operator==(const UserActivationRequest &) const = default;
};
