#pragma once

#include "records/account/user_model.h"

#include <QList>

// The company's users as the users activation page lists them.
class UsersActivationStateModel {
public:
    QList<UserModel> companyUsers;

    static UsersActivationStateModel empty() { return {}; }
    bool operator==(const UsersActivationStateModel &) const = default;
};
