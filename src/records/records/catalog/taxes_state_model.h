#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/tax_model.h"

#include <QList>

// The company's taxes, for the drop-down lists of the catalog forms.
class TaxesStateModel {
public:
    QList<TaxModel> taxes{};

    // No taxes.
    static TaxesStateModel empty() { return {}; }

    // The answer's "taxes", required.
    static TaxesStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<TaxModel>>("taxes")};
    }

    bool operator==(const TaxesStateModel &) const = default;
};
