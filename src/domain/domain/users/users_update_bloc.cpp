/*
 * Loads the user list, opens the edit form and sends the edit. The list comes from one repository,
 * while the edit goes through the auth repository and reports on the UI channel. An edit does not
 * touch the list itself: it ends by posting the load event again.
 */
#include "domain/users/users_update_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"

namespace {
QCoro::Task<> done() {
    co_return;
}
} // namespace

UsersUpdateBloc::UsersUpdateBloc(UIBloc &ui,
                                 std::shared_ptr<UsersUpdateRepositoryInterface> repository,
                                 std::shared_ptr<AuthRepositoryInterface> auth)
    : _ui(ui)
    , _auth(std::move(auth)) {
    loads<GetUsersEvent>([repository] { return repository->fetchUsers(); });
    // The plain state follows at once, so showForm does not remain the current state. The model is
    // copied first because emitting replaces the state it lives in.
    handle<ShowUserUpdateFormEvent>([this](const ShowUserUpdateFormEvent &event) {
        const UsersUpdateStateModel current = model();
        emitState(ShowUserUpdateUserFormState(current, event.user));
        emitState(UsersUpdateStates(current));
        return done();
    });
    handle<users_update::UpdateUserEvent>(
        [this](const users_update::UpdateUserEvent &event) { return update(event.request); });
}

QCoro::Task<> UsersUpdateBloc::update(UpdateUserRequest request) {
    const UsersUpdateStateModel current = model();
    _ui.add(LoadingEvent());
    std::optional<QString> failure;
    try {
        co_await _auth->updateUser(request);
    } catch (const std::exception &error) {
        failure = RepositoryError::textOf(error);
    }
    // Runs before the outcome is looked at, so the overlay goes away on success and failure alike.
    _ui.add(HideLoadingEvent());
    if (failure) {
        _ui.add(ErrorEvent(i18n(*failure)));
        emitState(UsersUpdateStates(current));
        co_return;
    }
    _ui.add(MessageEvent(i18n("User updated successfully")));
    reload();
}
