#pragma once

#include "ui/users/user_list_page.h"

class RoutePermission;
class UsersRolesBloc;

// "/settings/usersroles": each user with a drop-down of the company's roles.
// Choosing a role (the current one too) sends it at once; without
// "Action/rolesUsers/edit" the drop-downs show the roles and stay shut.
class UsersRolesPage : public UserListPage {
    Q_OBJECT
public:
    static inline const QString route = QStringLiteral("/settings/usersroles");

    UsersRolesPage(UsersRolesBloc &bloc, const RoutePermission &grants, QWidget *parent = nullptr);
};
