/*
 * Declares the taxes settings bloc, which starts in a state without data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class SettingsTaxesEvents {};

class SettingsTaxesStates : public BlocState {};

class SettingsTaxesBloc : public Bloc<SettingsTaxesStates> {
public:
    SettingsTaxesBloc() : Bloc(SettingsTaxesStates{}) {}
};
