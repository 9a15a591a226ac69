/*
 * Declares a parameters bloc that starts in a dataless state, plus its fetch event.
 */
#pragma once

#include "platform/bloc/bloc.h"

class ParametersEvents {};
class FetchParameters : public ParametersEvents {};

class ParametersStates : public BlocState {};

class ParametersBloc : public Bloc<ParametersStates> {
public:
    ParametersBloc() : Bloc(ParametersStates{}) {}
};
