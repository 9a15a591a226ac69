/*
 * Declares a bloc that starts in a default state and registers no event handlers.
 */
#pragma once

#include "platform/bloc/bloc.h"

class WarehousesEvents {};
class FetchWarehouses : public WarehousesEvents {};

class WarehousesStates : public BlocState {};

class WarehousesBloc : public Bloc<WarehousesStates> {
public:
    WarehousesBloc() : Bloc(WarehousesStates{}) {}
};
