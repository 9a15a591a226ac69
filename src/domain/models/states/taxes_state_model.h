#pragma once

#include "domain/models/taxes/tax_model.h"

#include <QList>

// The company's taxes, for the drop-down lists of the catalog forms.
class TaxesStateModel {
public:
    QList<TaxModel> taxes{};

    // No taxes.
    static TaxesStateModel empty() { return {}; }

    bool operator==(const TaxesStateModel &) const = default;
};
