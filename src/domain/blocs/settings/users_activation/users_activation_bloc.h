/*
 * Declares the users activation bloc, its dataless starting state and an event about user status.
 */
#pragma once

#include "platform/bloc/bloc.h"

class UsersActivationEvents {};
class GetUserStatusEvent : public UsersActivationEvents {};

class UsersActivationStates : public BlocState {};

class UsersActivationBloc : public Bloc<UsersActivationStates> {
public:
    UsersActivationBloc() : Bloc(UsersActivationStates{}) {}
};
