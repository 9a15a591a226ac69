#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A password recovery for an e-mail address.
struct ForgotPasswordRequest {
    QString email{};

    static ForgotPasswordRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ForgotPasswordRequest &) const = default;
};
