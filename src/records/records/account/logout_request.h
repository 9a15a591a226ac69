#pragma once

#include "platform/json/json_record.h"

#include <QString>

// The server sign-out of a refresh token (empty when none is stored).
struct LogoutRequest {
    QString refreshToken{};

    void toJson(JsonWriter &json) const { json.write("refreshToken", refreshToken); }
    bool operator==(const LogoutRequest &) const = default;
};
