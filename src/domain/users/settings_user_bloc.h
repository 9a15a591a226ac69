#pragma once

#include "platform/bloc/bloc.h"
#include "records/users/settings_user_state_model.h"

class SettingsUserEvents {};

class SettingsUserStates : public ModelState<SettingsUserStateModel> {
public:
    using ModelState::ModelState;
};
// A new profile photo is being uploaded; the header shows a progress circle.
class UpdateUserPhoto : public SettingsUserStates {
public:
    using SettingsUserStates::SettingsUserStates;
};

class SettingsUserBloc : public Bloc<SettingsUserStates> {
public:
    SettingsUserBloc()
        : Bloc(SettingsUserStates(SettingsUserStateModel::empty())) {}
};
