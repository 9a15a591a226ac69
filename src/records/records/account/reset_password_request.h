#pragma once

#include "platform/json/json_record.h"

#include <QString>

// A new password, with the reset link's "token" and "email".
struct ResetPasswordRequest {
    QString token{};
    QString email{};
    QString password{};

    void toJson(JsonWriter &json) const {
        json.write("token", token).write("email", email).write("password", password);
    }
    bool operator==(const ResetPasswordRequest &) const = default;
};
