#pragma once

#include "platform/bloc/bloc.h"

class ClientsEvents {};

class ClientsStates : public BlocState {};

class ClientsBloc : public Bloc<ClientsStates> {
public:
    ClientsBloc() : Bloc(ClientsStates{}) {}
};
