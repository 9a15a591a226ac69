/*
 * Converts the sign-in request through one field table shared by both directions.
 */
#include "contract/account/login_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// The username has the e-mail length as its limit because an e-mail address may be typed there;
// the password is bounded by text, not filledText.
const JsonFields fields{
    JsonField::required("username", &LoginRequest::username,
                        JsonBounds::filledText(Limits::Length::email)),
    JsonField::required("password", &LoginRequest::password,
                        JsonBounds::text(Limits::Length::password)),
};
} // namespace

LoginRequest LoginRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void LoginRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
