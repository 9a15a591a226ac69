#pragma once

#include "platform/json/json.h"

#include <QString>

// Grants or withdraws a user's access.
class UserActivationRequest {
public:
    QString userId;
    bool isAuthorized = false;

    void toJson(JsonWriter &json) const;
    bool operator==(const UserActivationRequest &) const = default;
};
