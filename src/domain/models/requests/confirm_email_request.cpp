/*
 * Writes the token and the e-mail address of a confirmation as JSON, under the names of the link's
 * own parameters.
 */
#include "domain/models/requests/confirm_email_request.h"

void ConfirmEmailRequest::toJson(JsonWriter &json) const { json.write("token", token).write("email", email); }
