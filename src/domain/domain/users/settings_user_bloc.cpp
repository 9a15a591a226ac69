/*
 * Runs the two changes to a user's own profile as coroutines: the overlay goes up, the repository
 * is called, and the outcome is reported as a state and an event on the UI channel. A caught
 * exception is kept as text and handled after the `try` block, where the overlay is also taken
 * down. Only a successful profile save asks for the current user again.
 */
#include "domain/users/settings_user_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "server/network/repository_error.h"

#include <exception>
#include <optional>

// `_ui` stays null here; with no handler registered, nothing dereferences it.
SettingsUserBloc::SettingsUserBloc()
    : Bloc(SettingsUserStates(SettingsUserStateModel::empty())) {
}

SettingsUserBloc::SettingsUserBloc(UIBloc &ui, RefreshUser refreshUser,
                                   std::shared_ptr<AuthRepositoryInterface> repository)
    : Bloc(SettingsUserStates(SettingsUserStateModel::empty()))
    , _ui(&ui)
    , _refreshUser(std::move(refreshUser))
    , _repository(std::move(repository)) {
    on(&SettingsUserBloc::_updateUserEvent);
    on(&SettingsUserBloc::_updateUserPhotoEvent);
}

QCoro::Task<> SettingsUserBloc::_updateUserEvent(const UpdateUserEvent &event) {
    // Copied before the first suspension, so the awaited call does not rely on the event
    // reference.
    const UpdateUserRequest request = event.request;
    _ui->add(LoadingEvent());
    std::optional<QString> failure;
    try {
        co_await _repository->updateUser(request);
    } catch (const std::exception &error) {
        failure = RepositoryError::textOf(error);
    }
    _ui->add(HideLoadingEvent());
    if (failure) {
        _ui->add(ErrorEvent(i18n(*failure)));
        emitState(SettingsUserStates(SettingsUserStateModel::empty()));
        co_return;
    }
    const QString message = i18n("User updated successfully");
    emitState(UpdateUserMessage(message, SettingsUserStateModel::empty()));
    _ui->add(MessageEvent(message));
    // A second save leaves the state as it was, so the header would not fetch
    // the user again: the fetch is asked for here, every time.
    if (_refreshUser)
        co_await _refreshUser();
}

QCoro::Task<> SettingsUserBloc::_updateUserPhotoEvent(const UpdateUserPhotoEvent &event) {
    const UpdateUserPhotoRequest request = event.request;
    _ui->add(LoadingEvent());
    // The uploading status lasts until another state replaces it, so the failure and the success
    // path each emit a plain state to end it.
    emitState(UpdateUserPhoto(SettingsUserStateModel::empty()));
    std::optional<QString> failure;
    try {
        co_await _repository->updateUserPhoto(request);
    } catch (const std::exception &error) {
        failure = RepositoryError::textOf(error);
    }
    if (failure) {
        _ui->add(HideLoadingEvent());
        // "Error" and the failure's text, joined as they are.
        _ui->add(ErrorEvent(QStringLiteral("Error") + *failure));
        emitState(SettingsUserStates(SettingsUserStateModel::empty()));
        co_return;
    }
    emitState(SettingsUserStates(SettingsUserStateModel::empty()));
    _ui->add(HideLoadingEvent());
    _ui->add(MessageEvent(i18n("User profile picture updated successfully")));
}
