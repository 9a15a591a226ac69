/*
 * Writes the sign-in form's two fields as typed, without trimming or checking.
 */
#include "domain/models/requests/login_request.h"

void LoginRequest::toJson(JsonWriter &json) const { json.write("username", username).write("password", password); }
