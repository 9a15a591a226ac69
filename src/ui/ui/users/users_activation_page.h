#pragma once

#include "records/users/users_permissions.h"
#include "ui/users/user_list_page.h"

class UsersActivationBloc;

// "/settings/usersactivation": each user with the switch that lets the user
// sign in; a press sends the new value at once.
class UsersActivationPage : public UserListPage {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::usersActivation;

    explicit UsersActivationPage(UsersActivationBloc &bloc, QWidget *parent = nullptr);
};
