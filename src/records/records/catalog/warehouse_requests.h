#pragma once

#include "contract/shared/update_record_request.h"
#include "platform/json/json_record.h"

#include <QString>

// A warehouse as the warehouse form saves it.
struct CreateWarehouseRequest {
    QString code{};
    QString name{};
    QString type{};
    bool state = false;
    QString description{};

    void toJson(JsonWriter &json) const {
        json.write("code", code)
            .write("name", name)
            .write("type", type)
            .write("state", state)
            .write("description", description);
    }
    bool operator==(const CreateWarehouseRequest &) const = default;
};

// An edited warehouse, written as the warehouse record itself is.
using UpdateWarehouseRequest = UpdateRecordRequest<CreateWarehouseRequest>;
