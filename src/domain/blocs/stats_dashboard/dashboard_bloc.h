/*
 * Declares the dashboard bloc, created in a state that carries no data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class DashboardEvents {};

class DashboardStates : public BlocState {};

class DashboardBloc : public Bloc<DashboardStates> {
public:
    DashboardBloc() : Bloc(DashboardStates{}) {}
};
