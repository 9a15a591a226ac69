#pragma once

#include "platform/json/json.h"

#include <QString>

// The e-mail confirmation link's "token" and "email".
class ConfirmEmailRequest {
public:
    QString token;
    QString email;

    void toJson(JsonWriter &json) const;
    bool operator==(const ConfirmEmailRequest &) const = default;
};
