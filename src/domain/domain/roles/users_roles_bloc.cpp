/*
 * Connects the users' roles list to its repository: one event loads it, the other changes a role
 * and has the grants refreshed.
 */
#include "domain/roles/users_roles_bloc.h"

UsersRolesBloc::UsersRolesBloc(RoleChangeRefresh refresh,
                               std::shared_ptr<UsersRolesRepositoryInterface> repository) {
    // The lambda below co-owns the refresh, because run() still reads its members after it
    // resumes.
    const auto refreshing = std::make_shared<RoleChangeRefresh>(std::move(refresh));
    loads<SearchUserRolesEvent>([repository] { return repository->getUsersRoles(); });
    changes<ChangeUserRoleEvent>(
        [repository](const ChangeUserRoleEvent &e) {
            return repository->changeUserRole(e.request);
        },
        {}, [refreshing] { return refreshing->run(); });
}
