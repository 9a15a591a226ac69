#pragma once

#include "platform/json/json.h"

#include <QString>

// A password recovery for an e-mail address.
class ForgotPasswordRequest {
public:
    QString email;

    void toJson(JsonWriter &json) const;
    bool operator==(const ForgotPasswordRequest &) const = default;
};
