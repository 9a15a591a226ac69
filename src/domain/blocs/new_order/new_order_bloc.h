/*
 * Defines a new order bloc whose initial state carries no data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class NewOrderEvents {};

class NewOrderStates : public BlocState {};

class NewOrderBloc : public Bloc<NewOrderStates> {
public:
    NewOrderBloc() : Bloc(NewOrderStates{}) {}
};
