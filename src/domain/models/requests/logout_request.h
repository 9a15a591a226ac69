#pragma once

#include "platform/json/json.h"

#include <QString>

// The server sign-out of a refresh token (empty when none is stored).
class LogoutRequest {
public:
    QString refreshToken;

    void toJson(JsonWriter &json) const;
    bool operator==(const LogoutRequest &) const = default;
};
