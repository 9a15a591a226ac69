#pragma once

#include "contract/templates/template_model.h"
#include "platform/json/json_fwd.h"

#include <QString>

// A new document template from the template form.
struct CreateTemplateRequest {
    QString description{};
    QString type{}; // "OR", "IN" or "CN"
    bool byDefault = false;
    QString url{}; // the picked HTML file as upload text: its base64 text, a blank, "html"

    static CreateTemplateRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateTemplateRequest &) const = default;
};

// The default switch of a template row.
struct UpdateTemplateRequest {
    qint64 id = 0;
    bool byDefault = false; // the template's flag inverted
    QString type{};         // the template's type; empty for a template without one

    // The switch of `row` turned over; a template without the flag counts as
    // not default.
    static UpdateTemplateRequest switchDefault(const TemplateModel &row) {
        return {row.id, !row.byDefault.value_or(false), row.type.value_or(QString())};
    }

    static UpdateTemplateRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateTemplateRequest &) const = default;
};
