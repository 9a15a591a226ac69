#include "platform/text/number_helper.h"

#include <cmath>

double NumberHelper::NumberToDecimals(double value) {
    // Beyond 2^63 the hundredfold is no integer of 64 bits; such values are whole
    // numbers long before that, so they are already "rounded".
    constexpr double integerRange = 9223372036854775808.0;
    const double scaled = value * 100.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= integerRange)
        return value;
    return double(std::llround(scaled)) / 100.0;
}
