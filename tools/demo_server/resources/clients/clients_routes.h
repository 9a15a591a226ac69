#pragma once

#include "resources/routes.h"

// Clients: the paged search, creation, editing and deletion.
namespace clients {

Reply list(const Resources &r, const Call &call);
Reply create(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply remove(const Resources &r, const Call &call);

} // namespace clients

// Adds this folder's routes to the server's table.
void addClientsRoutes(Routes &routes);
