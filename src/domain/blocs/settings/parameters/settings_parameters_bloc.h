/*
 * Gives the parameters settings their own bloc, starting in a state without any data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class SettingsParametersEvents {};

class SettingsParametersStates : public BlocState {};

class SettingsParametersBloc : public Bloc<SettingsParametersStates> {
public:
    SettingsParametersBloc() : Bloc(SettingsParametersStates{}) {}
};
