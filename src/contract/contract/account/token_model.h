#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// The token pair of a sign-in: the access token sent as the bearer token and
// the refresh token sent to token refresh and logout.
class TokenModel {
public:
    QString token{};
    QString refreshToken{};

    // Both texts set; the pair of two empty texts stands for no sign-in.
    bool isNotEmpty() const { return !token.isEmpty() && !refreshToken.isEmpty(); }

    static TokenModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const TokenModel &) const = default;
};
