/*
 * Declares the taxes bloc, its dataless initial state and a fetch event.
 */
#pragma once

#include "platform/bloc/bloc.h"

class TaxesEvents {};
class FetchTaxes : public TaxesEvents {};

class TaxesStates : public BlocState {};

class TaxesBloc : public Bloc<TaxesStates> {
public:
    TaxesBloc() : Bloc(TaxesStates{}) {}
};
