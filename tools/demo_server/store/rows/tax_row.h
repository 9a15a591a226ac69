#pragma once

#include "contract/catalog/tax_model.h"
#include "contract/catalog/tax_requests.h"
#include "store/stored_row.h"

#include <optional>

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

    // The record the client reads, of the type `type`.
    TaxModel model(const ParameterModel &type) const {
        return {int(id()),
                type,
                rate(),
                int(integer("taxCode")),
                value("percentCode").isDouble() ? std::optional(int(integer("percentCode")))
                                                : std::nullopt,
                text("taxOnTax"),
                perUnit()};
    }
    // The row of the tax `tax` under the identifier `id`.
    static QJsonObject of(qint64 id, const CreateTaxRequest &tax) {
        return {{QStringLiteral("id"), id},
                {QStringLiteral("typeId"), tax.typeId},
                {QStringLiteral("value"), tax.value},
                {QStringLiteral("taxCode"), tax.taxCode},
                {QStringLiteral("percentCode"),
                 tax.percentCode ? QJsonValue(*tax.percentCode) : QJsonValue::Null},
                {QStringLiteral("taxOnTax"), tax.taxOnTax},
                {QStringLiteral("useValue"), tax.useValue}};
    }

    // A line's tax: the tax's identifier and record, and what it charged.
    qint64 taxId() const { return integer("taxId"); }
    QJsonObject record() const { return object("tax"); }
    Money totalTax() const { return amount("totalTax"); }
};
