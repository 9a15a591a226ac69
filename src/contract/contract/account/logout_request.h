#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// The server sign-out of a refresh token (empty when none is stored).
struct LogoutRequest {
    QString refreshToken{};

    static LogoutRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const LogoutRequest &) const = default;
};
