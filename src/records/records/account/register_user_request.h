/*
 * Holds the seven texts of a registration and writes each under a key of the member's own name.
 */
#pragma once

#include "platform/json/json_record.h"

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

    // Nothing is checked or skipped here: a text that was never filled in is still handed to the
    // writer.
    void toJson(JsonWriter &json) const {
        json.write("username", username)
            .write("email", email)
            .write("password", password)
            .write("name", name)
            .write("workstation", workstation)
            .write("companyCode", companyCode)
            .write("language", language);
    }
    bool operator==(const RegisterUserRequest &) const = default;
};
