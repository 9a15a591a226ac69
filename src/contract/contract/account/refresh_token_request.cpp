/*
 * Converts the refresh request through one field table shared by both directions.
 */
#include "contract/account/refresh_token_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// A missing access token reads as an empty text, while the refresh token has no default and must
// be there.
const JsonFields fields{
    JsonField::withDefault("token", &RefreshTokenRequest::token, QString()),
    JsonField::required("refreshToken", &RefreshTokenRequest::refreshToken,
                        JsonBounds::text(Limits::maxText)),
};
} // namespace

RefreshTokenRequest RefreshTokenRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void RefreshTokenRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
