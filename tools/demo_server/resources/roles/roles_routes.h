#pragma once

#include "contract/roles/role_routes_requests.h"
#include "contract/roles/roles_permissions_state_model.h"
#include "contract/roles/user_role_request.h"
#include "contract/shared/identifier_requests.h"
#include "resources/routes.h"

// The company's roles, the permissions each grants and each user's role.
namespace roles {

RolesPermissionsStateModel rolesRoutes(const Resources &r, const Call &call);
void create(const Resources &r, const Call &call, const CreateRoleRoutesRequest &request);
void update(const Resources &r, const Call &call, const UpdateRoleRoutesRequest &request);
void remove(const Resources &r, const Call &call, const DeleteRoleRoutesRequest &request);
Reply usersRoles(const Resources &r, const Call &call);
void giveRole(const Resources &r, const Call &call, const UserRoleRequest &request);

} // namespace roles

// Adds this folder's routes to the server's table.
void addRolesRoutes(Routes &routes);
