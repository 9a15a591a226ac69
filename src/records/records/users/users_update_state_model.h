#pragma once

#include "records/account/user_model.h"

#include <QList>

// The company's users as the users update page lists them.
class UsersUpdateStateModel {
public:
    QList<UserModel> companyUsers;

    static UsersUpdateStateModel empty() { return {}; }
    bool operator==(const UsersUpdateStateModel &) const = default;
};
