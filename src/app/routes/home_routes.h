#pragma once

#include "ui/shared/navigation/route.h"

#include <vector>

// The working area under "/home".
class HomeRoutes {
public:
    // Made once, on first use.
    static const std::vector<Route> &routes();
};
