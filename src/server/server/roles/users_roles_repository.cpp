/*
 * Reads which role each user has and changes one user's role through the request pipeline. The
 * read names its operation by text, the change by a typed row.
 */
#include "server/roles/users_roles_repository.h"

#include "contract/api_operations.h"
#include "contract/roles/roles_api.h"
#include "records/roles/users_roles_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<UsersRolesStateModel> UsersRolesRepository::getUsersRoles() {
    return RequestPipeline::run<UsersRolesStateModel>(apiCall(api("GET /Roles/GetUsersRoles")));
}

QCoro::Task<> UsersRolesRepository::changeUserRole(const UserRoleRequest &request) {
    return RequestPipeline::run(apiCall(RolesApi::giveRole, request));
}
