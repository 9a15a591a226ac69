#pragma once

#include <QCoroTask>

struct UserRoleRequest;
class UsersRolesStateModel;

// Which role each user has, on the "/Roles" resource. Every operation fails by
// throwing RepositoryError with one text.
class UsersRolesRepositoryInterface {
public:
    virtual ~UsersRolesRepositoryInterface() = default;

    virtual QCoro::Task<UsersRolesStateModel> getUsersRoles() = 0;
    virtual QCoro::Task<> changeUserRole(const UserRoleRequest &request) = 0;
};
