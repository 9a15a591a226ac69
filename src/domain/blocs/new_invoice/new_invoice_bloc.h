/*
 * Gives the new invoice feature a bloc starting in a dataless state.
 */
#pragma once

#include "platform/bloc/bloc.h"

class NewInvoiceEvents {};

class NewInvoiceStates : public BlocState {};

class NewInvoiceBloc : public Bloc<NewInvoiceStates> {
public:
    NewInvoiceBloc() : Bloc(NewInvoiceStates{}) {}
};
