/*
 * One field table serves both directions, so reading and writing use the same keys. Both keys are
 * required, and userId also carries the filled-text bound built from Limits::maxText.
 */
#include "contract/users/user_activation_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("userId", &UserActivationRequest::userId,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::required("isAuthorized", &UserActivationRequest::isAuthorized),
};
} // namespace

UserActivationRequest UserActivationRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void UserActivationRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
