#pragma once

#include <QCoroTask>

class UsersUpdateStateModel;

// The administrator's user editing: the company's users.
class UsersUpdateRepositoryInterface {
public:
    virtual ~UsersUpdateRepositoryInterface() = default;

    virtual QCoro::Task<UsersUpdateStateModel> fetchUsers() = 0;
};
