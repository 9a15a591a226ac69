#pragma once

#include "resources/routes.h"

// The imports of data files (families, brands, clients, products and
// prices): adds this folder's routes to the server's table.
void addImportsRoutes(Routes &routes);
