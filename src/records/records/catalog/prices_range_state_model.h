#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/prices_range_model.h"

#include <QList>

// The price-range rows found by the price-range page's search.
class PricesRangeStateModel {
public:
    QList<PricesRangeModel> pricesRange{};

    // The answer's "pricesRange", required.
    static PricesRangeStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<PricesRangeModel>>("pricesRange")};
    }

    bool operator==(const PricesRangeStateModel &) const = default;
};
