#pragma once

#include "contract/shared/identifier_requests.h"
#include "contract/shared/update_record_request.h"
#include "platform/json/json_fwd.h"

#include <QString>

// A warehouse as the warehouse form saves it.
struct CreateWarehouseRequest {
    QString code{};
    QString name{};
    QString type{};
    bool state = false;
    QString description{};

    static CreateWarehouseRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateWarehouseRequest &) const = default;
};

// An edited warehouse, written as the warehouse record itself is.
using UpdateWarehouseRequest = UpdateRecordRequest<CreateWarehouseRequest>;
