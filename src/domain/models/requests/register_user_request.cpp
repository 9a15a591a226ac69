/*
 * Passes all seven registration fields to the writer in one chain, with no check for empty ones.
 */
#include "domain/models/requests/register_user_request.h"

void RegisterUserRequest::toJson(JsonWriter &json) const { json.write("username", username).write("email", email).write("password", password).write("name", name).write("workstation", workstation).write("companyCode", companyCode).write("language", language); }
