/*
 * Declares the admin dashboard's own bloc, created in a state without any data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class DashboardAdminEvents {};

class DashboardAdminStates : public BlocState {};

class DashboardAdminBloc : public Bloc<DashboardAdminStates> {
public:
    DashboardAdminBloc() : Bloc(DashboardAdminStates{}) {}
};
