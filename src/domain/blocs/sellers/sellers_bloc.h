#pragma once

#include "platform/bloc/bloc.h"

class SellersEvents {};
class FetchSellers : public SellersEvents {};

class SellersStates : public BlocState {};

class SellersBloc : public Bloc<SellersStates> {
public:
    SellersBloc() : Bloc(SellersStates{}) {}
};
