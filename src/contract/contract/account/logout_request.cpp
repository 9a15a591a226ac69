/*
 * Converts the logout request through one shared field table.
 */
#include "contract/account/logout_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// Bounded by text, not filledText, as the token is empty when none is stored.
const JsonFields fields{
    JsonField::required("refreshToken", &LogoutRequest::refreshToken,
                        JsonBounds::text(Limits::maxText)),
};
} // namespace

LogoutRequest LogoutRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void LogoutRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
