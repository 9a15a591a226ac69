#pragma once

#include "server/users/users_update_repository_interface.h"

// On "/authentication": the company's users.
class UsersUpdateRepository : public UsersUpdateRepositoryInterface {
public:
    QCoro::Task<UsersUpdateStateModel> fetchUsers() override;
};
