#pragma once

#include "platform/json/json.h"

#include <QString>

// A new password, with the reset link's "token" and "email".
class ResetPasswordRequest {
public:
    QString token;
    QString email;
    QString password;

    void toJson(JsonWriter &json) const;
    bool operator==(const ResetPasswordRequest &) const = default;
};
