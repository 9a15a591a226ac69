/*
 * Declares the families settings bloc, whose starting state adds nothing to BlocState.
 */
#pragma once

#include "platform/bloc/bloc.h"

class SettingsFamiliesEvents {};

class SettingsFamiliesStates : public BlocState {};

class SettingsFamiliesBloc : public Bloc<SettingsFamiliesStates> {
public:
    SettingsFamiliesBloc() : Bloc(SettingsFamiliesStates{}) {}
};
