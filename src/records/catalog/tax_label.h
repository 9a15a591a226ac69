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
} // namespace TaxLabel
