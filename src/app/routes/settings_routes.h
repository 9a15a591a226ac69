#pragma once

#include "ui/shared/navigation/route.h"

#include <vector>

// The settings area under "/settings".
class SettingsRoutes {
public:
    // Made once, on first use.
    static const std::vector<Route> &routes();
};
