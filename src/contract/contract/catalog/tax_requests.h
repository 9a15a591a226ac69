#pragma once

#include "contract/shared/identifier_requests.h"
#include "contract/shared/update_record_request.h"
#include "platform/json/json_fwd.h"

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

    static CreateTaxRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateTaxRequest &) const = default;
};

// An edited tax: its identifier first, then what a new tax sends.
using UpdateTaxRequest = UpdateRecordRequest<CreateTaxRequest>;
