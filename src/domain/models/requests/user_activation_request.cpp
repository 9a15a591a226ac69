/*
 * Writes the flag in both cases; one never set goes out as false.
 */
#include "domain/models/requests/user_activation_request.h"

void UserActivationRequest::toJson(JsonWriter &json) const { json.write("userId", userId).write("isAuthorized", isAuthorized); }
