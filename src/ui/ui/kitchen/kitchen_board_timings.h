#pragma once

#include <chrono>

// The kitchen board's wait at its real length; the page runs it through
// Clock::scaled, and a test may set its own. (How long a delivery can be
// undone is KitchenBloc's.)
struct KitchenBoardTimings {
    // The board asks the server again this long after it was made, and again
    // after each period, while it is shown.
    std::chrono::milliseconds refreshPeriod{20000};
};
