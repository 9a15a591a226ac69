#pragma once

#include "resources/routes.h"

// Clients: the paged search, creation, editing and deletion.
void addClientsRoutes(Routes &routes);
