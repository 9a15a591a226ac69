#pragma once

#include "platform/json/json.h"

#include <QString>

// The sign-in form as typed.
class LoginRequest {
public:
    QString username;
    QString password;

    void toJson(JsonWriter &json) const;
    bool operator==(const LoginRequest &) const = default;
};
