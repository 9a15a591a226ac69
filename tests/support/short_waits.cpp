// Linked into every test (kelo_add_test): the program's deliberate waits (the
// page fade, the debounces, the account holder's pauses, the header clock's
// tick) run at a fiftieth of their length, so that tests wait on outcomes and
// a busy machine does not stretch a run. The real lengths are what the program
// is given; tests that check them read the constants.
#include "platform/time/clock.h"

namespace {
const bool shortened = [] {
    Clock::setTimeScale(1.0 / 50);
    return true;
}();
} // namespace
