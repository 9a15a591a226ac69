#pragma once

#include "platform/json/json_record.h"

#include <QString>

// One family read from a family import file.
struct MigrateFamilyRequest {
    QString code{};
    QString description{};

    void toJson(JsonWriter &json) const {
        json.write("code", code).write("description", description);
    }
    bool operator==(const MigrateFamilyRequest &) const = default;
};
