#pragma once

#include "platform/bloc/bloc.h"
#include "records/company/company_state_model.h"

// The company settings' users with their warehouses.
class CompanyStates : public ModelState<CompanyStateModel> {
public:
    using ModelState::ModelState;
};

// The assignments are being fetched; carries the ones held before.
class LoadingStats : public CompanyStates {
public:
    using CompanyStates::CompanyStates;
};

// A save or a clearing of the data is under way.
class WritingCompany : public CompanyStates {
public:
    using CompanyStates::CompanyStates;
};

// One-shot: the server took the electronic signature; the page confirms it.
class ShowElectronicSignatureMessageState : public CompanyStates {
public:
    using CompanyStates::CompanyStates;
};
