/*
 * Writes a password recovery request as JSON, with the e-mail address as its only key.
 */
#include "domain/models/requests/forgot_password_request.h"

void ForgotPasswordRequest::toJson(JsonWriter &json) const { json.write("email", email); }
