#pragma once

#include "platform/json/json_record.h"
#include "records/sellers/seller_model.h"

#include <QList>

// Every seller of the company, for the seller pickers.
class SellerStateModel {
public:
    QList<SellerModel> sellers{};

    // No sellers.
    static SellerStateModel empty() { return {}; }

    // The answer's "sellers", required.
    static SellerStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<SellerModel>>("sellers")};
    }

    bool operator==(const SellerStateModel &) const = default;
};
