#pragma once

#include "records/users/users_permissions.h"
#include "ui/users/user_list_page.h"

class UsersUpdateBloc;
class UserModel;

// "/settings/usersupdate": each user with an edit button, which opens the
// side dialog "Users Information Update" with the user's data. A save keeps
// the dialog open; its cancel icon or a click outside closes it.
class UserUpdatePage : public UserListPage {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::usersUpdate;

    explicit UserUpdatePage(UsersUpdateBloc &bloc, QWidget *parent = nullptr);

    // Opens the edit dialog of `user` over `opener`'s window.
    static void openForm(QWidget *opener, UsersUpdateBloc &bloc, const UserModel &user);
};
