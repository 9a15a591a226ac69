#pragma once

#include <QCoroTask>

class UsersUpdateStateModel;

// The administrator's user editing: the company's users.
class UsersUpdateRepository {
public:
    QCoro::Task<UsersUpdateStateModel> fetchUsers();
};
