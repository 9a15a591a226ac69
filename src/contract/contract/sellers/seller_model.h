#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A salesperson; a client names up to two and every document carries the
// sellers chosen for it.
class SellerModel {
public:
    int id = 0;
    QString name{};
    QString sellerKey{};

    // Id 0 with empty texts: what a client read without a seller holds.
    static SellerModel noSeller() { return {}; }

    static SellerModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const SellerModel &) const = default;
};
