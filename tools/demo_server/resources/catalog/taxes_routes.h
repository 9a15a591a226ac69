#pragma once

#include "resources/routes.h"

// Taxes: the whole list for the catalog forms, the paged search and their editing.
void addTaxesRoutes(Routes &routes);
