#pragma once

// The rounding shared by every amount of a sales document.
class CalcUtilities {
public:
    // `value` rounded to `places` decimals: the floating-point product value × 10^places
    // is rounded half away from zero and divided back, with no decimal correction
    // (2.675 gives 2.68, 1.005 gives 1.0). NaN and infinities pass through; a value so
    // large that the product overflows has no decimals to round and comes back as it is.
    static double roundDouble(double value, int places);
};
