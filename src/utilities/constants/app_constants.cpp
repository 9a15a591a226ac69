#include "utilities/constants/app_constants.h"

#include "utilities/general/clock.h"

int AppConstants::actualYear() {
    // Read once, at the first call: later clock changes, or a new year, leave it as it is.
    static const int year = Clock::today().year();
    return year;
}
