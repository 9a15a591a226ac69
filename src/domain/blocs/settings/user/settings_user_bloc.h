#pragma once

#include "platform/bloc/bloc.h"

class SettingsUserEvents {};

class SettingsUserStates : public BlocState {};
// A new profile photo is being uploaded; the header shows a progress circle.
class UpdateUserPhoto : public SettingsUserStates {};

class SettingsUserBloc : public Bloc<SettingsUserStates> {
public:
    SettingsUserBloc()
        : Bloc(SettingsUserStates{}) {}
};
