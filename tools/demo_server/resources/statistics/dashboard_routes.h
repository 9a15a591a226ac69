#pragma once

#include "resources/routes.h"

// The statistics of the dashboard.
namespace statistics {

Reply ownStats(const Resources &r, const Call &call);
Reply usersStats(const Resources &r, const Call &call);

} // namespace statistics

// Adds this folder's routes to the server's table.
void addStatisticsRoutes(Routes &routes);
