/*
 * Writes the three strings as they stand, without checking any of them.
 */
#include "domain/models/requests/reset_password_request.h"

void ResetPasswordRequest::toJson(JsonWriter &json) const { json.write("token", token).write("email", email).write("password", password); }
