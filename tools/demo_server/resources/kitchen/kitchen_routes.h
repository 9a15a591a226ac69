#pragma once

#include "resources/routes.h"

// The kitchen board and the serving of units.
namespace kitchen {

Reply board(const Resources &r, const Call &call);
Reply serveUnit(const Resources &r, const Call &call);

} // namespace kitchen

// Adds this folder's routes to the server's table.
void addKitchenRoutes(Routes &routes);
