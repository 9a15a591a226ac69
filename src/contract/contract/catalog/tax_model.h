#pragma once

#include "contract/parameters/parameter_model.h"
#include "platform/json/json_fwd.h"

#include <QString>
#include <QStringList>

#include <optional>

// A tax: a percentage, or an amount of money per unit when `useValue` is set.
class TaxModel {
public:
    int id = 0;
    ParameterModel type{}; // its name labels the tax in the amount panels
    double value = 0;
    int taxCode = 0;
    std::optional<int> percentCode{};
    // Exactly "TaxOnTax": computed on the net amount plus the product's other
    // taxes; any other text: an ordinary tax.
    QString taxOnTax{};
    bool useValue = false;

    // The sort keys of the tax settings table, in column order.
    static const QStringList &attributes();
    // Id 0 with a blank type: an ordinary tax of rate 0.
    static TaxModel empty();

    static TaxModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const TaxModel &) const = default;
};
