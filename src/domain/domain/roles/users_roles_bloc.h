#pragma once

#include "contract/roles/user_role_request.h"
#include "domain/roles/role_change_refresh.h"
#include "domain/shared/request_event.h"
#include "domain/users/user_list_bloc.h"
#include "records/roles/users_roles_state_model.h"
#include "server/roles/users_roles_repository_interface.h"

#include <memory>

class UsersRolesEvents {};
class SearchUserRolesEvent : public UsersRolesEvents {};
using ChangeUserRoleEvent = RequestEvent<struct ChangeUserRoleEventTag, UserRoleRequest>;

using UsersRolesStates = UserListState<UsersRolesStateModel>;
namespace users_roles {
using Loading = WithStatus<UsersRolesStates, UserListStatus::loading>;
} // namespace users_roles

// The users' roles page's holder: the users with their roles and the roles
// there are. A change of a user's role refreshes the signed-in user's grants
// (an administrator may change the own role) before the list reloads; a failed
// change or load is silent and puts the previous list back.
class UsersRolesBloc : public UserListBloc<UsersRolesStates, users_roles::Loading> {
public:
    UsersRolesBloc(RoleChangeRefresh refresh,
                   std::shared_ptr<UsersRolesRepositoryInterface> repository);
};
