#pragma once

#include "router/route.h"

#include <vector>

// The working area under "/home".
class HomeRoutes {
public:
    // Made once, on first use.
    static const std::vector<Route> &routes();
};
