#pragma once

#include "contract/users/update_user_photo_request.h"
#include "contract/users/update_user_request.h"
#include "domain/shared/request_event.h"
#include "platform/bloc/bloc.h"
#include "records/users/settings_user_state_model.h"
#include "server/account/auth_repository_interface.h"

#include <functional>
#include <memory>

class UIBloc;

// Saves the user's own profile.
using UpdateUserEvent = RequestEvent<struct UpdateUserEventTag, UpdateUserRequest>;
// Uploads a new profile picture.
using UpdateUserPhotoEvent = RequestEvent<struct UpdateUserPhotoEventTag, UpdateUserPhotoRequest>;

class SettingsUserStates : public ModelState<SettingsUserStateModel> {
public:
    // What a page header shows, read without telling the state classes apart.
    enum class Status { ready, uploadingPhoto };

    explicit SettingsUserStates(SettingsUserStateModel model = {}, Status status = Status::ready)
        : ModelState(std::move(model))
        , status(status) {}

    Status status;
};
// A new profile photo is being uploaded; the header shows a progress circle.
class UpdateUserPhoto : public SettingsUserStates {
public:
    explicit UpdateUserPhoto(SettingsUserStateModel model = {})
        : SettingsUserStates(std::move(model), Status::uploadingPhoto) {}
};
// A profile update succeeded.
class UpdateUserMessage : public SettingsUserStates {
public:
    explicit UpdateUserMessage(QString message, SettingsUserStateModel model = {})
        : SettingsUserStates(std::move(model))
        , message(std::move(message)) {}
    bool equals(const BlocState &other) const override {
        return SettingsUserStates::equals(other) &&
               static_cast<const UpdateUserMessage &>(other).message == message;
    }
    QString message;
};

// The signed-in user's own profile: saving it and uploading its picture, each
// under the loading overlay. Every page header follows its states.
class SettingsUserBloc : public Bloc<SettingsUserStates> {
public:
    // Fetches the current user again (the user menu's fetch), so what a save
    // changed reaches the rest of the program.
    using RefreshUser = std::function<QCoro::Task<>()>;

    // A holder that only carries states: it handles no event.
    SettingsUserBloc();
    SettingsUserBloc(UIBloc &ui, RefreshUser refreshUser,
                     std::shared_ptr<AuthRepositoryInterface> repository);

private:
    QCoro::Task<> _updateUserEvent(const UpdateUserEvent &event);
    QCoro::Task<> _updateUserPhotoEvent(const UpdateUserPhotoEvent &event);

    UIBloc *_ui = nullptr;
    RefreshUser _refreshUser;
    std::shared_ptr<AuthRepositoryInterface> _repository;
};
