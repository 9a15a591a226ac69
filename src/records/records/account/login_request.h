/*
 * Takes a user name and password into the JSON body of a sign-in, unchanged.
 */
#pragma once

#include "platform/json/json_record.h"

#include <QString>

// The sign-in form as typed.
struct LoginRequest {
    QString username{};
    QString password{};

    void toJson(JsonWriter &json) const {
        json.write("username", username).write("password", password);
    }
    bool operator==(const LoginRequest &) const = default;
};
