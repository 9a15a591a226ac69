/*
 * Defines the users update bloc with a dataless initial state and a fetching event.
 */
#pragma once

#include "platform/bloc/bloc.h"

class UsersUpdateEvents {};
class GetUsersEvent : public UsersUpdateEvents {};

class UsersUpdateStates : public BlocState {};

class UsersUpdateBloc : public Bloc<UsersUpdateStates> {
public:
    UsersUpdateBloc() : Bloc(UsersUpdateStates{}) {}
};
