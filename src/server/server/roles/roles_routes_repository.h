/*
 * Declares the implementation that sends role-grant operations to the server. It holds no state,
 * so a call depends on its argument and the pipeline alone.
 */
#pragma once

#include "server/roles/roles_routes_repository_interface.h"

// The roles' grants on the "/Roles" resource.
class RolesRoutesRepository : public RolesRoutesRepositoryInterface {
public:
    QCoro::Task<RolesPermissionsStateModel> getRolesRoutes() override;
    QCoro::Task<> createRoleRoutes(const CreateRoleRoutesRequest &request) override;
    QCoro::Task<> updateRoleRoutes(const UpdateRoleRoutesRequest &request) override;
    QCoro::Task<> deleteRoleRoutes(const DeleteRoleRoutesRequest &request) override;
};
