/*
 * Binds loading and switching of users' access to the repository; UserListBloc runs both, so a
 * successful update is followed by a fresh fetchUsers and a failed one is not.
 */
#include "domain/users/users_activation_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"

UsersActivationBloc::UsersActivationBloc(
    UIBloc &ui, std::shared_ptr<UsersActivationRepositoryInterface> repository) {
    loads<GetUserStatusEvent>([repository] { return repository->fetchUsers(); });
    changes<UpdateUserStatusEvent>(
        [repository](const UpdateUserStatusEvent &e) {
            return repository->updateUserStatus(e.request);
        },
        [&ui](const QString &) { ui.add(ErrorEvent(i18n("Error updating the user's access"))); });
}
