#pragma once

#include <QCoroTask>

struct UserActivationRequest;
class UsersActivationStateModel;

// Activating users: the company's users and each one's access.
class UsersActivationRepository {
public:
    QCoro::Task<UsersActivationStateModel> fetchUsers();
    QCoro::Task<> updateUserStatus(const UserActivationRequest &request);
};
