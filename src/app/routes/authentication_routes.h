#pragma once

#include "ui/shared/navigation/route.h"

#include <vector>

// The account pages, open while nobody is signed in.
class AuthenticationRoutes {
public:
    // Made once, on first use.
    static const std::vector<Route> &routes();
};
