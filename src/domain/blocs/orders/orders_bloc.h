/*
 * Sets up the orders bloc with an initial state without data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class OrdersEvents {};

class OrdersStates : public BlocState {};

class OrdersBloc : public Bloc<OrdersStates> {
public:
    OrdersBloc() : Bloc(OrdersStates{}) {}
};
