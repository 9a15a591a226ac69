#pragma once

#include "platform/json/json_record.h"

#include <QString>

// A password recovery for an e-mail address.
struct ForgotPasswordRequest {
    QString email{};

    void toJson(JsonWriter &json) const { json.write("email", email); }
    bool operator==(const ForgotPasswordRequest &) const = default;
};
