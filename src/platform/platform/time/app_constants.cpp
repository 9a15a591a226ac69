/*
 * Reads the current year from the clock once and reuses it.
 */
#include "platform/time/app_constants.h"

#include "platform/time/clock.h"

int AppConstants::actualYear() {
    static const int year = Clock::today().year();
    return year;
}
