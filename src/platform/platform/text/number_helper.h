#pragma once

// Rounding of the amounts typed into the payment forms.
class NumberHelper {
public:
    // `value` rounded to 2 decimals, halves away from zero on value × 100, as
    // the money rule rounds (contract/money/money_rule.h). A value that is not finite, or so large
    // that it has no hundredths left to round, is returned unchanged.
    static double NumberToDecimals(double value);
};
