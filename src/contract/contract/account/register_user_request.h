/*
 * Holds a registration as seven plain texts, empty until set, whose JSON keys, limits and defaults
 * are kept in the field table of the .cpp.
 */
#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A new account from the registration form.
struct RegisterUserRequest {
    QString username{};
    QString email{};
    QString password{};
    QString name{};
    QString workstation{};
    QString companyCode{};
    QString language{};

    static RegisterUserRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const RegisterUserRequest &) const = default;
};
