#pragma once

#include "platform/json/json_record.h"

#include <QString>

// A seller as the seller form saves it.
struct CreateSellerRequest {
    QString name{};
    QString sellerKey{};

    void toJson(JsonWriter &json) const { json.write("name", name).write("sellerKey", sellerKey); }
    bool operator==(const CreateSellerRequest &) const = default;
};

// An edited seller, written as the seller record itself is.
struct UpdateSellerRequest {
    qint64 id = 0;
    QString name{};
    QString sellerKey{};

    void toJson(JsonWriter &json) const {
        json.write("id", id).write("name", name).write("sellerKey", sellerKey);
    }
    bool operator==(const UpdateSellerRequest &) const = default;
};
