/*
 * A bloc with one state type that carries no data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class InvoicesEvents {};

class InvoicesStates : public BlocState {};

class InvoicesBloc : public Bloc<InvoicesStates> {
public:
    InvoicesBloc() : Bloc(InvoicesStates{}) {}
};
