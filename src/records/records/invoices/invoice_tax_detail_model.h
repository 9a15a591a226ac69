#pragma once

#include "platform/json/json_fwd.h"

// One tax of an invoice line, as the server computed it. Credit-note lines carry
// their taxes under the same keys.
struct InvoiceTaxDetailModel {
    qint64 id = 0;
    qint64 companyId = 0;
    qint64 invoiceDetailId = 0;
    qint64 taxId = 0;
    double value = 0;      // a percentage, or an amount per unit when useValue is set
    bool useValue = false; // the tax record's flag
    double totalTax = 0;   // the tax amount of the line

    static InvoiceTaxDetailModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const InvoiceTaxDetailModel &) const = default;
};
