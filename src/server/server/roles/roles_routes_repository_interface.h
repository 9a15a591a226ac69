#pragma once

#include "contract/shared/identifier_requests.h"

#include <QCoroTask>

struct CreateRoleRoutesRequest;
class RolesPermissionsStateModel;
struct UpdateRoleRoutesRequest;

// The roles with the routes and actions each grants, on the "/Roles" resource.
// Every operation fails by throwing RepositoryError with one text; a refused
// role creation or deletion (422, 423) with the server's own words.
class RolesRoutesRepositoryInterface {
public:
    virtual ~RolesRoutesRepositoryInterface() = default;

    virtual QCoro::Task<RolesPermissionsStateModel> getRolesRoutes() = 0;
    virtual QCoro::Task<> createRoleRoutes(const CreateRoleRoutesRequest &request) = 0;
    virtual QCoro::Task<> updateRoleRoutes(const UpdateRoleRoutesRequest &request) = 0;
    virtual QCoro::Task<> deleteRoleRoutes(const DeleteRoleRoutesRequest &request) = 0;
};
