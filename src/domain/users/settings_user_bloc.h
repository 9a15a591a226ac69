#pragma once

#include "platform/bloc/bloc.h"
#include "records/users/settings_user_state_model.h"

class SettingsUserEvents {};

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

class SettingsUserBloc : public Bloc<SettingsUserStates> {
public:
    SettingsUserBloc()
        : Bloc(SettingsUserStates(SettingsUserStateModel::empty())) {}
};
