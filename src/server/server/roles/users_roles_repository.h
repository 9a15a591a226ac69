#pragma once

#include <QCoroTask>

struct UserRoleRequest;
class UsersRolesStateModel;

// Which role each user has, on the "/Roles" resource. Every operation fails by
// throwing RepositoryError with one text.
class UsersRolesRepository {
public:
    QCoro::Task<UsersRolesStateModel> getUsersRoles();
    QCoro::Task<> changeUserRole(const UserRoleRequest &request);
};
