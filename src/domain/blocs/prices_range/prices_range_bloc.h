/*
 * Provides the prices range bloc, created in a state without data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class PricesRangeEvents {};

class PricesRangeStates : public BlocState {};

class PricesRangeBloc : public Bloc<PricesRangeStates> {
public:
    PricesRangeBloc() : Bloc(PricesRangeStates{}) {}
};
