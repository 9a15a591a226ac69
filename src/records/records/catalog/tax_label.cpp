/*
 * Builds the label in layers, symbol, value, then name in front, so the list and the pickers share
 * one number format.
 */
#include "records/catalog/tax_label.h"

#include "platform/text/format_currency.h"

namespace {
QString symbol(const TaxModel &tax) {
    return tax.useValue ? QStringLiteral("$") : QStringLiteral("%");
}
} // namespace

// The symbol and its space go to the formatter as the prefix.
QString TaxLabel::value(const TaxModel &tax) {
    return FormatCurrency::format(tax.value, symbol(tax) + QStringLiteral(" "));
}

QString TaxLabel::formatted(const TaxModel &tax) {
    return tax.type.name + QStringLiteral(" - ") + value(tax);
}
