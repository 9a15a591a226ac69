#pragma once

#include <QString>

// The money text shown everywhere: the "en_US" currency form with two decimals.
class FormatCurrency {
public:
    // "-" for a negative amount, then the symbol, the integer digits grouped in threes
    // by ",", "." and two decimals (rounded half away from zero): 1234.5 gives
    // "$ 1,234.50", -5 gives "-$ 5.00". Percentages pass the symbol "% ".
    static QString format(double value, const QString &symbol = QStringLiteral("$ "));
};
