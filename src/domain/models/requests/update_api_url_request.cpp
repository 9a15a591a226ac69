/*
 * Writes the code and the address without trimming or checking either.
 */
#include "domain/models/requests/update_api_url_request.h"

void UpdateApiUrlRequest::toJson(JsonWriter &json) const { json.write("companyCode", companyCode).write("apiUrl", apiUrl); }
