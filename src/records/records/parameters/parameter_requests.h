#pragma once

#include "contract/shared/update_record_request.h"
#include "platform/json/json_record.h"

#include <QString>

#include <optional>

// A company parameter as the parameter form saves it.
struct CreateParameterRequest {
    QString code{};
    QString name{};
    QString type{};
    std::optional<double> value{};
    std::optional<QString> valueStr{};

    void toJson(JsonWriter &json) const {
        json.write("code", code)
            .write("name", name)
            .write("type", type)
            .write("value", value)
            .write("valueStr", valueStr);
    }
    bool operator==(const CreateParameterRequest &) const = default;
};

// An edited parameter: its identifier first, then what a new parameter sends.
using UpdateParameterRequest = UpdateRecordRequest<CreateParameterRequest>;

// One brand read from a brand import file.
struct MigrateParameterRequest {
    QString code{};
    QString name{};
    QString type{}; // "brand" for every row of the brand import
    std::optional<double> value{};

    void toJson(JsonWriter &json) const {
        json.write("code", code).write("name", name).write("type", type).write("value", value);
    }
    bool operator==(const MigrateParameterRequest &) const = default;
};
