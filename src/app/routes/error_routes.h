#pragma once

#include "ui/shared/navigation/route.h"

#include <vector>

// The error page "/error".
class ErrorRoutes {
public:
    // Made once, on first use.
    static const std::vector<Route> &routes();
};
