#pragma once

#include "contract/shared/update_record_request.h"
#include "platform/json/json_record.h"

#include <QString>

#include <optional>

// A tax as the tax form saves it.
struct CreateTaxRequest {
    qint64 typeId = 0; // the tax type's parameter; 0 when none was chosen
    double value = 0;  // a percentage, or an amount per unit with useValue
    qint64 taxCode = 0;
    std::optional<qint64> percentCode{};
    QString taxOnTax{}; // "" for an ordinary tax, "TaxOnTax" for a tax on taxes
    bool useValue = false;

    void toJson(JsonWriter &json) const {
        json.write("typeId", typeId)
            .write("value", value)
            .write("taxCode", taxCode)
            .write("percentCode", percentCode)
            .write("taxOnTax", taxOnTax)
            .write("useValue", useValue);
    }
    bool operator==(const CreateTaxRequest &) const = default;
};

// An edited tax: its identifier first, then what a new tax sends.
using UpdateTaxRequest = UpdateRecordRequest<CreateTaxRequest>;
