/*
 * Declares a bloc whose one state adds no data to BlocState.
 */
#pragma once

#include "platform/bloc/bloc.h"

class DrawerBalanceEvents {};

class DrawerBalanceStates : public BlocState {};

class DrawerBalanceBloc : public Bloc<DrawerBalanceStates> {
public:
    DrawerBalanceBloc() : Bloc(DrawerBalanceStates{}) {}
};
