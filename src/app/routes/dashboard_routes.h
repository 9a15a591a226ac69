#pragma once

#include "ui/shared/navigation/route.h"

#include <vector>

// The welcome page "/".
class DashboardRoutes {
public:
    // Made once, on first use.
    static const std::vector<Route> &routes();
};
