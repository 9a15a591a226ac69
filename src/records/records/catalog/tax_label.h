#pragma once

#include "contract/catalog/tax_model.h"

#include <QString>

// How a tax is named: "$" for an amount per unit or "%" for a percentage,
// then the value with two decimals, one way everywhere.
namespace TaxLabel {
// The value column of the tax list: "$ 0.50" or "% 12.00".
QString value(const TaxModel &tax);
// The name, " - " and the value as the tax list writes it: "IVA - % 15.00",
// "IRBP - $ 1,234.50" (the pickers and chips of products and families).
QString formatted(const TaxModel &tax);
} // namespace TaxLabel
