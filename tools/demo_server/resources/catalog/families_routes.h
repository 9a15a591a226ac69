#pragma once

#include "resources/routes.h"

// Product families: the whole list for the catalog forms, the paged search,
// their editing and the giving of a family's taxes to its products.
void addFamiliesRoutes(Routes &routes);
