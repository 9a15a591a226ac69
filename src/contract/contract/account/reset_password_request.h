#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A new password, with the reset link's "token" and "email".
struct ResetPasswordRequest {
    QString token{};
    QString email{};
    QString password{};

    static ResetPasswordRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ResetPasswordRequest &) const = default;
};
