#pragma once

#include "resources/routes.h"

// The company's roles, the permissions each grants and each user's role.
namespace roles {

Reply rolesRoutes(const Resources &r, const Call &call);
Reply create(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply remove(const Resources &r, const Call &call);
Reply usersRoles(const Resources &r, const Call &call);
Reply giveRole(const Resources &r, const Call &call);

} // namespace roles

// Adds this folder's routes to the server's table.
void addRolesRoutes(Routes &routes);
