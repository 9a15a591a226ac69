#pragma once

#include "resources/routes.h"

// Warehouses: the whole list for the catalog forms, the paged search and their editing.
void addWarehousesRoutes(Routes &routes);
