/*
 * Converts the password reset through one field table shared by both directions; all three fields
 * are required, so leaving one out is not covered by a default.
 */
#include "contract/account/reset_password_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// The new password takes the filledText bound here, whereas LoginRequest bounds its password by
// text with the same length limit.
const JsonFields fields{
    JsonField::required("token", &ResetPasswordRequest::token, JsonBounds::text(Limits::maxText)),
    JsonField::required("email", &ResetPasswordRequest::email,
                        JsonBounds::filledText(Limits::Length::email)),
    JsonField::required("password", &ResetPasswordRequest::password,
                        JsonBounds::filledText(Limits::Length::password)),
};
} // namespace

ResetPasswordRequest ResetPasswordRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ResetPasswordRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
