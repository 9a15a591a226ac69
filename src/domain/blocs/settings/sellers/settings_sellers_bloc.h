#pragma once

#include "platform/bloc/bloc.h"

class SettingsSellersEvents {};

class SettingsSellersStates : public BlocState {};

class SettingsSellersBloc : public Bloc<SettingsSellersStates> {
public:
    SettingsSellersBloc() : Bloc(SettingsSellersStates{}) {}
};
