#pragma once

#include "platform/json/json_record.h"
#include "records/templates/template_model.h"

#include <QString>

// A new document template from the template form.
struct CreateTemplateRequest {
    QString description{};
    QString type{}; // "OR", "IN" or "CN"
    bool byDefault = false;
    QString url{}; // the picked HTML file as upload text

    void toJson(JsonWriter &json) const {
        json.write("description", description)
            .write("type", type)
            .write("byDefault", byDefault)
            .write("url", url);
    }
    bool operator==(const CreateTemplateRequest &) const = default;
};

// The default switch of a template row.
struct UpdateTemplateRequest {
    qint64 id = 0;
    bool byDefault = false; // the template's flag inverted
    QString type{};

    // The switch of `row` turned over; a template without the flag counts as
    // not default.
    static UpdateTemplateRequest switchDefault(const TemplateModel &row) {
        return {row.id, !row.byDefault.value_or(false), row.type.value_or(QString())};
    }

    void toJson(JsonWriter &json) const {
        json.write("id", id).write("byDefault", byDefault).write("type", type);
    }
    bool operator==(const UpdateTemplateRequest &) const = default;
};
