/*
 * Reads and writes a template row. fromJson fills the members by position, so its order must
 * follow their declaration; id and companyId are required, the other four may be absent.
 */
#include "records/templates/template_model.h"

TemplateModel TemplateModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<int>("companyId"),
        json.optional<QString>("description"),
        json.optional<QString>("type"),
        json.optional<bool>("byDefault"),
        json.optional<QString>("url"),
    };
}

void TemplateModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("description", description)
        .write("type", type)
        .write("byDefault", byDefault)
        .write("url", url);
}
