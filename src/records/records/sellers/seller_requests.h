#pragma once

#include "platform/json/json_record.h"
#include "records/shared/update_record_request.h"

#include <QString>

// A seller as the seller form saves it.
struct CreateSellerRequest {
    QString name{};
    QString sellerKey{};

    void toJson(JsonWriter &json) const { json.write("name", name).write("sellerKey", sellerKey); }
    bool operator==(const CreateSellerRequest &) const = default;
};

// An edited seller, written as the seller record itself is.
using UpdateSellerRequest = UpdateRecordRequest<CreateSellerRequest>;
