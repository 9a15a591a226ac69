/*
 * Reads and writes the requests that create a template and flip its default flag. Each has its own
 * field table, used in both directions, because they ask for different things: a new template
 * needs its description, type and file, a switch only the identifier.
 */
#include "contract/templates/template_requests.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// The file is bounded by the body's size only; the server checks its bytes.
const JsonFields createFields{
    JsonField::required("description", &CreateTemplateRequest::description,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::required("type", &CreateTemplateRequest::type,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::withDefault("byDefault", &CreateTemplateRequest::byDefault, false),
    JsonField::required("url", &CreateTemplateRequest::url),
};

// The type is bounded by text rather than filledText because switchDefault sends an empty one for
// a template without a type. A row with identifier 7 and neither flag nor type is sent as 7, true
// and "".
const JsonFields updateFields{
    JsonField::required("id", &UpdateTemplateRequest::id),
    JsonField::withDefault("byDefault", &UpdateTemplateRequest::byDefault, false),
    JsonField::withDefault("type", &UpdateTemplateRequest::type, QString(),
                           JsonBounds::text(Limits::maxText)),
};
} // namespace

CreateTemplateRequest CreateTemplateRequest::fromJson(const JsonReader &json) {
    return createFields.read(json);
}

void CreateTemplateRequest::toJson(JsonWriter &json) const {
    createFields.write(json, *this);
}

UpdateTemplateRequest UpdateTemplateRequest::fromJson(const JsonReader &json) {
    return updateFields.read(json);
}

void UpdateTemplateRequest::toJson(JsonWriter &json) const {
    updateFields.write(json, *this);
}
