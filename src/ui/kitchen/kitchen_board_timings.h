#pragma once

#include <chrono>

// The kitchen board's two waits at their real lengths; the page runs them through
// Clock::scaled, and a test may set its own.
struct KitchenBoardTimings {
    // The board asks the server again this long after it was made, and again
    // after each period, while it is shown.
    std::chrono::milliseconds refreshPeriod{20000};
    // A delivery button shows its new colour this long before the delivery goes.
    std::chrono::milliseconds deliveryDelay{300};
};
