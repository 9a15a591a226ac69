#pragma once

#include <QCoroTask>

struct UserActivationRequest;
class UsersActivationStateModel;

// Activating users: the company's users and each one's access.
class UsersActivationRepositoryInterface {
public:
    virtual ~UsersActivationRepositoryInterface() = default;

    virtual QCoro::Task<UsersActivationStateModel> fetchUsers() = 0;
    virtual QCoro::Task<> updateUserStatus(const UserActivationRequest &request) = 0;
};
