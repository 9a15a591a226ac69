#pragma once

#include "platform/json/json_record.h"

#include <QString>

#include <optional>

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
