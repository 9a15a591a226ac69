#pragma once

#include "records/catalog/tax_model.h"

#include <QString>

// How a tax is named in the pickers and chips: its type's name, " - ", "$"
// for an amount per unit or "%" for a percentage, and the value with two
// decimals ("IVA - %12.00").
namespace TaxLabel {
QString of(const TaxModel &tax);
// The value column of the tax list: "$ 0.50" or "% 12.00".
QString value(const TaxModel &tax);
// The name, " - " and the value as the tax list writes it: "IVA - % 15.00",
// "IRBP - $ 1,234.50" (the product form's chips and picker).
QString formatted(const TaxModel &tax);
} // namespace TaxLabel
