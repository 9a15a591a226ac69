#pragma once

#include "store/stored_row.h"

// A tax as its record is ("taxes"), or as a priced line keeps it (its
// "taxId", "value", "useValue", "taxOnTax" and, once priced, "totalTax" in
// cents): a percentage of the line's net amount, or an amount per unit; one
// "TaxOnTax" is charged on the net amount and the other taxes.
class TaxRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    // Its "value": a percentage, or an amount per unit.
    double rate() const { return number("value"); }
    bool perUnit() const { return flag("useValue"); }
    bool isTaxOnTax() const { return text("taxOnTax") == QLatin1String("TaxOnTax"); }
    // The name of its type (a parameter record under "type").
    QString typeName() const { return StoredRow(object("type")).text("name"); }
    // What it charges on `quantity` units whose taxed amount is `base`.
    double amountOn(double quantity, double base) const {
        return perUnit() ? rate() * quantity : (rate() / 100) * base;
    }

    // A line's tax: the tax's identifier and record, and what it charged.
    qint64 taxId() const { return integer("taxId"); }
    QJsonObject record() const { return object("tax"); }
    Money totalTax() const { return amount("totalTax"); }
};
