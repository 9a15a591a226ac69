/*
 * Gives the templates settings a bloc whose first state adds nothing to BlocState.
 */
#pragma once

#include "platform/bloc/bloc.h"

class SettingsTemplatesEvents {};

class SettingsTemplatesStates : public BlocState {};

class SettingsTemplatesBloc : public Bloc<SettingsTemplatesStates> {
public:
    SettingsTemplatesBloc() : Bloc(SettingsTemplatesStates{}) {}
};
