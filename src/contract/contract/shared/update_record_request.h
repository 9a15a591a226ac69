#pragma once

#include "platform/json/json_record.h"

#include <QtGlobal>

// An edited record of a settings list: its identifier first, then what a new
// one sends (`Create`, the list's create request), written as the record is.
template <typename Create> struct UpdateRecordRequest {
    qint64 id = 0;
    Create record{};

    static UpdateRecordRequest fromJson(const JsonReader &json) {
        return {json.required<qint64>("id"), Create::fromJson(json)};
    }
    void toJson(JsonWriter &json) const {
        json.write("id", id);
        record.toJson(json);
    }
    bool operator==(const UpdateRecordRequest &) const = default;
};
