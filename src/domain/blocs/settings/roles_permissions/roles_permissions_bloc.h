/*
 * Declares the roles and permissions bloc, its dataless starting state and a routes search event.
 */
#pragma once

#include "platform/bloc/bloc.h"

class RolesPermissionsEvents {};
class SearchRolesRoutesEvent : public RolesPermissionsEvents {};

class RolesPermissionsStates : public BlocState {};

class RolesPermissionsBloc : public Bloc<RolesPermissionsStates> {
public:
    RolesPermissionsBloc() : Bloc(RolesPermissionsStates{}) {}
};
