#pragma once

#include "platform/bloc/bloc.h"

class SettingsUserEvents {};

class SettingsUserStates : public BlocState {};

class SettingsUserBloc : public Bloc<SettingsUserStates> {
public:
    SettingsUserBloc() : Bloc(SettingsUserStates{}) {}
};
