/*
 * Reads and writes the request for a printed document through one field table, which also sets the
 * bounds on its texts and its list of labels.
 */
#include "contract/templates/generate_template_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// Only the type is required, since which identifier is needed depends on the document: an order
// has no use for invoiceId. Labels and comment fall back to empty values, so their members need no
// optional. The paper has its own kind of field, whenSet, because it is to be left out of the JSON
// when there is none.
const JsonFields fields{
    JsonField::withDefault("translations", &GenerateTemplateRequest::translations, QStringList(),
                           JsonBounds::items(Limits::maxListItems)),
    JsonField::withDefault("isShowOnly", &GenerateTemplateRequest::isShowOnly, false),
    JsonField::optional("templateId", &GenerateTemplateRequest::templateId),
    JsonField::optional("byDefault", &GenerateTemplateRequest::byDefault),
    JsonField::required("type", &GenerateTemplateRequest::type,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::optional("invoiceId", &GenerateTemplateRequest::invoiceId),
    JsonField::optional("orderId", &GenerateTemplateRequest::orderId),
    JsonField::optional("creditNoteId", &GenerateTemplateRequest::creditNoteId),
    JsonField::optional("clientId", &GenerateTemplateRequest::clientId),
    JsonField::withDefault("comment", &GenerateTemplateRequest::comment, QString(),
                           JsonBounds::text(Limits::maxText)),
    JsonField::whenSet("paper", &GenerateTemplateRequest::paper, JsonBounds::text(Limits::maxText)),
};
} // namespace

GenerateTemplateRequest GenerateTemplateRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void GenerateTemplateRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
