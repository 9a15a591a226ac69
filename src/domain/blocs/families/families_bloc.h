/*
 * Pairs an empty FetchFamilies event with a bloc whose state adds no data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class FamiliesEvents {};
class FetchFamilies : public FamiliesEvents {};

class FamiliesStates : public BlocState {};

class FamiliesBloc : public Bloc<FamiliesStates> {
public:
    FamiliesBloc() : Bloc(FamiliesStates{}) {}
};
