#include "server/roles/roles_routes_repository.h"

#include "records/roles/role_routes_requests.h"
#include "records/roles/roles_permissions_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<RolesPermissionsStateModel> RolesRoutesRepository::getRolesRoutes() {
    return RequestPipeline::run<RolesPermissionsStateModel>(
        apiCall(api("GET /Roles/GetRolesRoutes")));
}

QCoro::Task<> RolesRoutesRepository::createRoleRoutes(const CreateRoleRoutesRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /Roles/CreateRoleRoutes"),
                {.body = Json::encode(request), .statuses = {{422, FailureText::serverText()}}}));
}

QCoro::Task<> RolesRoutesRepository::updateRoleRoutes(const UpdateRoleRoutesRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /Roles/UpdateRoleRoutes"), {.body = Json::encode(request)}));
}

QCoro::Task<> RolesRoutesRepository::deleteRoleRoutes(const DeleteRoleRoutesRequest &request) {
    return RequestPipeline::run<void>(apiCall(
        api("POST /Roles/DeleteRoleRoutes"),
        {.body = Json::encode(request),
         .statuses = {{422, FailureText::serverText()}, {423, FailureText::serverText()}}}));
}
