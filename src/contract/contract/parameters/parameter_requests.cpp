/*
 * Reads and writes a new parameter through one table that also limits its texts and its number.
 */
#include "contract/parameters/parameter_requests.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// The type is one the program knows, which the server checks against its list.
const JsonFields fields{
    JsonField::required("code", &CreateParameterRequest::code,
                        JsonBounds::filledText(Limits::Length::shortCode)),
    JsonField::required("name", &CreateParameterRequest::name,
                        JsonBounds::filledText(Limits::Length::name)),
    JsonField::required("type", &CreateParameterRequest::type,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::optional("value", &CreateParameterRequest::value,
                        JsonBounds::range(-Limits::maxAmount, Limits::maxAmount)),
    JsonField::optional("valueStr", &CreateParameterRequest::valueStr,
                        JsonBounds::text(Limits::maxText)),
};
} // namespace

// The table's limits work out as non-empty text of up to 20 characters for code, 200 for name and
// 300 for type; when present, value lies within plus or minus 1,000,000,000 and valueStr takes up
// to 300 characters.
CreateParameterRequest CreateParameterRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CreateParameterRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
