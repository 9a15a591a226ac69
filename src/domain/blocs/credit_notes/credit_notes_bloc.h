/*
 * A bloc that starts in a state adding nothing to BlocState.
 */
#pragma once

#include "platform/bloc/bloc.h"

class CreditNotesEvents {};

class CreditNotesStates : public BlocState {};

class CreditNotesBloc : public Bloc<CreditNotesStates> {
public:
    CreditNotesBloc() : Bloc(CreditNotesStates{}) {}
};
