#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A token refresh: the stored pair as it was handed out. Only the refresh
// token is needed; the access token goes along, and may be left out.
struct RefreshTokenRequest {
    QString token{};
    QString refreshToken{};

    static RefreshTokenRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const RefreshTokenRequest &) const = default;
};
