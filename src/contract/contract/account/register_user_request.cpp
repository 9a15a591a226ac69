/*
 * Converts the registration through one field table: five fields are required and bounded by
 * filledText, while workstation and language fall back to an empty text.
 */
#include "contract/account/register_user_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
using R = RegisterUserRequest;
namespace Length = Limits::Length;

// The limit of 60 for workstation and companyCode is written out here; the other limits come from
// Limits, so a change there does not reach these two.
const JsonFields fields{
    JsonField::required("username", &R::username, JsonBounds::filledText(Length::userName)),
    JsonField::required("email", &R::email, JsonBounds::filledText(Length::email)),
    JsonField::required("password", &R::password, JsonBounds::filledText(Length::password)),
    JsonField::required("name", &R::name, JsonBounds::filledText(Length::personName)),
    // Left out or null: none, and the language of the request's own header.
    JsonField::withDefault("workstation", &R::workstation, QString(), JsonBounds::text(60)),
    JsonField::required("companyCode", &R::companyCode, JsonBounds::filledText(60)),
    JsonField::withDefault("language", &R::language, QString(), JsonBounds::text(Limits::maxText)),
};
} // namespace

RegisterUserRequest RegisterUserRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void RegisterUserRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
