#pragma once

#include "platform/bloc/bloc.h"

class UIEvents {};

class UIStates : public BlocState {};

// The channel through which every feature shows loading, messages and errors.
class UIBloc : public Bloc<UIStates> {
public:
    UIBloc() : Bloc(UIStates{}) {}
};
