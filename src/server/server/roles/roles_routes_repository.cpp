/*
 * Sends the four role-grant operations through the request pipeline, each as one call built from
 * its typed RolesApi row. The calls differ in the statuses they map to a failure text.
 */
#include "server/roles/roles_routes_repository.h"

#include "contract/roles/roles_api.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<RolesPermissionsStateModel> RolesRoutesRepository::getRolesRoutes() {
    return RequestPipeline::run(apiCall(RolesApi::rolesRoutes));
}

QCoro::Task<> RolesRoutesRepository::createRoleRoutes(const CreateRoleRoutesRequest &request) {
    return RequestPipeline::run(
        apiCall(RolesApi::create, request, {.statuses = {{422, FailureText::serverText()}}}));
}

// Unlike creation and deletion, an update maps no status of its own here.
QCoro::Task<> RolesRoutesRepository::updateRoleRoutes(const UpdateRoleRoutesRequest &request) {
    return RequestPipeline::run(apiCall(RolesApi::update, request));
}

QCoro::Task<> RolesRoutesRepository::deleteRoleRoutes(const DeleteRoleRoutesRequest &request) {
    return RequestPipeline::run(apiCall(
        RolesApi::remove, request,
        {.statuses = {{422, FailureText::serverText()}, {423, FailureText::serverText()}}}));
}
