/*
 * Rounds a double by scaling it up, rounding and dividing back.
 */
#include "records/shared/calculations/calc_utilities.h"

#include <cmath>

double CalcUtilities::roundDouble(double value, int places) {
    static constexpr double exactPowers[] = {1.0, 10.0, 100.0, 1000.0};
    // Places 0 to 3 take their factor from the table, so they do not depend on pow's precision.
    const double factor = places >= 0 && places <= 3 ? exactPowers[places] : std::pow(10.0, places);
    const double scaled = value * factor;
    if (!std::isfinite(scaled) && std::isfinite(value))
        return value;
    return std::round(scaled) / factor;
}
