#include "server/roles/roles_routes_repository.h"

#include "records/roles/role_routes_requests.h"
#include "records/roles/roles_permissions_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

// Every operation on "/Roles" shares one key.
namespace {
const char *const rolesKey = "get_sellers_error";
}

QCoro::Task<RolesPermissionsStateModel> RolesRoutesRepository::getRolesRoutes() {
    return RequestPipeline::run<RolesPermissionsStateModel>({
        .url = Endpoints::getRolesRoutes(),
        .errorKey = rolesKey,
    });
}

QCoro::Task<> RolesRoutesRepository::createRoleRoutes(const CreateRoleRoutesRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createRoleRoutes(),
        .body = Json::encode(request),
        .errorKey = rolesKey,
        .statuses = {{422, FailureText::serverText()}},
    });
}

QCoro::Task<> RolesRoutesRepository::updateRoleRoutes(const UpdateRoleRoutesRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateRoleRoutes(),
        .body = Json::encode(request),
        .errorKey = rolesKey,
    });
}

QCoro::Task<> RolesRoutesRepository::deleteRoleRoutes(const DeleteRoleRoutesRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteRoleRoutes(),
        .body = Json::encode(request),
        .errorKey = rolesKey,
        .statuses = {{422, FailureText::serverText()}, {423, FailureText::serverText()}},
    });
}
