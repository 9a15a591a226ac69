#pragma once

#include "resources/routes.h"

// The imports of data files: families, brands, clients, products and prices.
namespace imports {

Reply families(const Resources &r, const Call &call);
Reply brands(const Resources &r, const Call &call);
Reply clients(const Resources &r, const Call &call);
Reply products(const Resources &r, const Call &call);
Reply prices(const Resources &r, const Call &call);

} // namespace imports

// Adds this folder's routes to the server's table.
void addImportsRoutes(Routes &routes);
