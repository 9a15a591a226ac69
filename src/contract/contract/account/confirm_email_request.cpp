/*
 * Converts the confirmation request through one field table, so reading and writing cannot drift
 * apart in their keys.
 */
#include "contract/account/confirm_email_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// The email takes the filledText bound, the token the plain text one.
const JsonFields fields{
    JsonField::required("token", &ConfirmEmailRequest::token, JsonBounds::text(Limits::maxText)),
    JsonField::required("email", &ConfirmEmailRequest::email,
                        JsonBounds::filledText(Limits::Length::email)),
};
} // namespace

ConfirmEmailRequest ConfirmEmailRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ConfirmEmailRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
