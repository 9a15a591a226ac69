/*
 * Gives the warehouse settings a bloc that starts in a state without any data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class SettingsWarehousesEvents {};

class SettingsWarehousesStates : public BlocState {};

class SettingsWarehouseBloc : public Bloc<SettingsWarehousesStates> {
public:
    SettingsWarehouseBloc() : Bloc(SettingsWarehousesStates{}) {}
};
