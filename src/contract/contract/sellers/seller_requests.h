#pragma once

#include "contract/shared/identifier_requests.h"
#include "contract/shared/update_record_request.h"
#include "platform/json/json_fwd.h"

#include <QString>

// A seller as the seller form saves it.
struct CreateSellerRequest {
    QString name{};
    QString sellerKey{};

    static CreateSellerRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateSellerRequest &) const = default;
};

// An edited seller, written as the seller record itself is.
using UpdateSellerRequest = UpdateRecordRequest<CreateSellerRequest>;
