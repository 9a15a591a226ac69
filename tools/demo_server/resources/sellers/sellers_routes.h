#pragma once

#include "resources/routes.h"

// Sellers: the whole list for the pickers, the paged search and their editing.
void addSellersRoutes(Routes &routes);
