#pragma once

#include "resources/routes.h"

// The company's parameters as the pickers and the parameters page read them.
namespace parameters {

Reply all(const Resources &r, const Call &call);
Reply search(const Resources &r, const Call &call);
Reply sellerLabels(const Resources &r, const Call &call);
Reply creditCards(const Resources &r, const Call &call);
Reply checkOrderNumber(const Resources &r, const Call &call);

} // namespace parameters

// Adds this folder's routes to the server's table.
void addParametersRoutes(Routes &routes);
