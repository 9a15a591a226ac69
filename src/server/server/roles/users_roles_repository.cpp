#include "server/roles/users_roles_repository.h"

#include "records/roles/user_role_request.h"
#include "records/roles/users_roles_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

// The key is the one that every operation on "/Roles" has.
QCoro::Task<UsersRolesStateModel> UsersRolesRepository::getUsersRoles() {
    return RequestPipeline::run<UsersRolesStateModel>({
        .url = Endpoints::getUsersRoles(),
        .errorKey = "get_sellers_error",
    });
}

QCoro::Task<> UsersRolesRepository::changeUserRole(const UserRoleRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::addUserToRole(),
        .body = Json::encode(request),
        .errorKey = "get_sellers_error",
    });
}
