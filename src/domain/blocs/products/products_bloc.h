/*
 * Defines the products bloc, which begins in a state without data.
 */
#pragma once

#include "platform/bloc/bloc.h"

class ProductsEvents {};

class ProductsStates : public BlocState {};

class ProductsBloc : public Bloc<ProductsStates> {
public:
    ProductsBloc() : Bloc(ProductsStates{}) {}
};
