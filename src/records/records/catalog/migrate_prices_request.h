#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// One price-range row read from a price import file.
struct MigratePricesRequest {
    QString warehouseCode{};
    QString productCode{};
    double price = 0;
    double discount = 0;
    double tax = 0;
    double initialRange = 0;
    double finalRange = 0;

    void toJson(JsonWriter &json) const;
    bool operator==(const MigratePricesRequest &) const = default;
};
