#pragma once

#include "platform/json/json_record.h"

#include <QString>

// The e-mail confirmation link's "token" and "email".
struct ConfirmEmailRequest {
    QString token{};
    QString email{};

    void toJson(JsonWriter &json) const { json.write("token", token).write("email", email); }
    bool operator==(const ConfirmEmailRequest &) const = default;
};
