#pragma once

#include "records/catalog/tax_model.h"

#include <QList>

// Every figure of a sales document's amount panel, as the per-figure functions of
// EcuadorianCalculations give them, to the last bit.
class AmountPanel {
public:
    // One row per distinct tax (equal by value), in order of first appearance.
    class TaxRow {
    public:
        TaxModel tax{};
        double amount = 0; // calculateProductsBaseRate
        bool operator==(const TaxRow &) const = default;
    };

    double subtotal = 0; // calculateSubtotal
    double discount = 0; // finalDiscount with the client discount (0 when none)
    double taxTotal = 0; // finalTax with the client discount
    QList<TaxRow> taxes{};
    double total = 0; // calculateOrderTotal with the client discount (0 when none), to 4 places

    bool operator==(const AmountPanel &) const = default;
};
