#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// The sign-in form as typed.
struct LoginRequest {
    QString username{}; // or the e-mail address
    QString password{};

    static LoginRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const LoginRequest &) const = default;
};
