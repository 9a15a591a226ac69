#pragma once

#include "contract/api_operation.h"
#include "contract/roles/role_routes_requests.h"
#include "contract/roles/roles_permissions_state_model.h"
#include "contract/roles/user_role_request.h"
#include "contract/shared/identifier_requests.h"

#include <array>

// The company's roles with their permissions, their writes and a user's role,
// each write answered with nothing. (The users with their roles,
// "GET /Roles/GetUsersRoles", are not typed yet: the user record's writer
// writes only what a user may change, not what that answer carries.)
struct RolesApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<void, RolesPermissionsStateModel> rolesRoutes{
        Get, "/Roles/GetRolesRoutes", SignedIn, "/settings/rolespermissions", "get_sellers_error"};
    static constexpr ApiOperationOf<CreateRoleRoutesRequest, void> create{
        Post, "/Roles/CreateRoleRoutes", SignedIn, "Action/roles/create", "get_sellers_error"};
    static constexpr ApiOperationOf<UpdateRoleRoutesRequest, void> update{
        Post, "/Roles/UpdateRoleRoutes", SignedIn, "Action/roles/edit", "get_sellers_error"};
    static constexpr ApiOperationOf<DeleteRoleRoutesRequest, void> remove{
        Post, "/Roles/DeleteRoleRoutes", SignedIn, "Action/roles/delete", "get_sellers_error"};
    static constexpr ApiOperationOf<UserRoleRequest, void> giveRole{
        Post, "/Roles/AddUserToRole", SignedIn, "Action/rolesUsers/edit", "get_sellers_error"};

    static constexpr std::array<const ApiOperation *, 5> operations{&rolesRoutes, &create, &update,
                                                                    &remove, &giveRole};
};
