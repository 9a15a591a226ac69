/*
 * Passes the stored token to the writer even when it is empty.
 */
#include "domain/models/requests/logout_request.h"

void LogoutRequest::toJson(JsonWriter &json) const { json.write("refreshToken", refreshToken); }
