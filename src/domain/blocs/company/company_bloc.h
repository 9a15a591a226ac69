/*
 * Company holder with one plain state; AuthBloc posts GetCompanyDataEvent after restoring a
 * sign-in.
 */
#pragma once

#include "platform/bloc/bloc.h"

class CompanyEvents {};
class GetCompanyDataEvent : public CompanyEvents {};

class CompanyStates : public BlocState {};

class CompanyBloc : public Bloc<CompanyStates> {
public:
    CompanyBloc() : Bloc(CompanyStates{}) {}
};
