/*
 * Carries the text fields of a registration to the JSON writer; two requests are equal only when
 * every field matches.
 */
#pragma once

#include "platform/json/json.h"

#include <QString>

// A new account from the registration form.
class RegisterUserRequest {
public:
    QString username;
    QString email;
    QString password;
    QString name;
    QString workstation;
    QString companyCode;
    QString language;

    void toJson(JsonWriter &json) const;
    bool operator==(const RegisterUserRequest &) const = default;
};
