/*
 * Reads and writes a change of server through one field table, so both directions share the same
 * keys and bounds; both texts are required and declared as filled, the company code with a bound
 * of 60.
 */
#include "contract/company/update_api_url_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("companyCode", &UpdateApiUrlRequest::companyCode,
                        JsonBounds::filledText(60)),
    JsonField::required("apiUrl", &UpdateApiUrlRequest::apiUrl,
                        JsonBounds::filledText(Limits::Length::address)),
};
} // namespace

UpdateApiUrlRequest UpdateApiUrlRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void UpdateApiUrlRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
