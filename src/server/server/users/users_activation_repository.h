#pragma once

#include "server/users/users_activation_repository_interface.h"

// On "/authentication": the company's users, and a user's access switched.
class UsersActivationRepository : public UsersActivationRepositoryInterface {
public:
    QCoro::Task<UsersActivationStateModel> fetchUsers() override;
    QCoro::Task<> updateUserStatus(const UserActivationRequest &request) override;
};
