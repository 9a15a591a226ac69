/*
 * Converts the recovery request through a table of one field, which both directions share, so a
 * key changed there changes in what is read and what is written.
 */
#include "contract/account/forgot_password_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("email", &ForgotPasswordRequest::email,
                        JsonBounds::filledText(Limits::Length::email)),
};
} // namespace

ForgotPasswordRequest ForgotPasswordRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ForgotPasswordRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
