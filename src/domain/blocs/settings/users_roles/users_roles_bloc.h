/*
 * Defines the users roles bloc with a dataless initial state and a search event.
 */
#pragma once

#include "platform/bloc/bloc.h"

class UsersRolesEvents {};
class SearchUserRolesEvent : public UsersRolesEvents {};

class UsersRolesStates : public BlocState {};

class UsersRolesBloc : public Bloc<UsersRolesStates> {
public:
    UsersRolesBloc() : Bloc(UsersRolesStates{}) {}
};
