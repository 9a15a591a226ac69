#pragma once

#include "records/roles/roles_permissions.h"
#include "ui/users/user_list_page.h"

class RoutePermission;
class UsersRolesBloc;

// "/settings/usersroles": each user with a drop-down of the company's roles.
// Choosing a role (the current one too) sends it at once; without
// "Action/rolesUsers/edit" the drop-downs show the roles and stay shut.
class UsersRolesPage : public UserListPage {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::usersRoles;

    UsersRolesPage(UsersRolesBloc &bloc, const RoutePermission &grants, QWidget *parent = nullptr);
};
