#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// The e-mail confirmation link's "token" and "email".
struct ConfirmEmailRequest {
    QString token{};
    QString email{};

    static ConfirmEmailRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ConfirmEmailRequest &) const = default;
};
