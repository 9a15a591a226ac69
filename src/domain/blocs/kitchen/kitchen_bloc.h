/*
 * Declares a bloc and its single state without data members.
 */
#pragma once

#include "platform/bloc/bloc.h"

class KitchenEvents {};

class KitchenStates : public BlocState {};

class KitchenBloc : public Bloc<KitchenStates> {
public:
    KitchenBloc() : Bloc(KitchenStates{}) {}
};
