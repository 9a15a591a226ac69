#pragma once

#include "platform/json/json_fwd.h"

// One tax of an order line, as the server computed it.
struct OrderTaxDetailModel {
    qint64 id = 0;
    qint64 companyId = 0;
    qint64 orderDetailId = 0;
    qint64 taxId = 0;
    double value = 0;      // a percentage, or an amount per unit when useValue is set
    bool useValue = false; // the tax record's flag
    double totalTax = 0;   // the tax amount of the line

    static OrderTaxDetailModel fromJson(const JsonReader &json);
    bool operator==(const OrderTaxDetailModel &) const = default;
};
