/*
 * Reads and writes a document template through one field table, shared by both directions. The two
 * identifiers are required; the other members stay optional, so code using a template has to allow
 * for a missing type or default flag.
 */
#include "contract/templates/template_model.h"

#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("id", &TemplateModel::id),
    JsonField::required("companyId", &TemplateModel::companyId),
    JsonField::optional("description", &TemplateModel::description),
    JsonField::optional("type", &TemplateModel::type),
    JsonField::optional("byDefault", &TemplateModel::byDefault),
    JsonField::optional("url", &TemplateModel::url),
};
} // namespace

TemplateModel TemplateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void TemplateModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
