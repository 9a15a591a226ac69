#pragma once

#include "server/roles/users_roles_repository_interface.h"

// The users' roles on the "/Roles" resource.
class UsersRolesRepository : public UsersRolesRepositoryInterface {
public:
    QCoro::Task<UsersRolesStateModel> getUsersRoles() override;
    QCoro::Task<> changeUserRole(const UserRoleRequest &request) override;
};
