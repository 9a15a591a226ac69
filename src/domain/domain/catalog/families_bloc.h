#pragma once

#include "contract/catalog/families_state_model.h"
#include "domain/shared/list/choices_bloc.h"
#include "server/catalog/families_repository_interface.h"

#include <memory>

class FamiliesEvents {};
// Fetches every family of the company again.
class FetchFamilies : public FamiliesEvents {};

using FamiliesStates = ModelState<FamiliesStateModel>;

// Every product family of the company, for the family choices of the product
// pages. Readers take the list of the current state as it is; a failed fetch
// leaves it empty, without a word to the user.
class FamiliesBloc
    : public ChoicesBloc<FamiliesStates, FetchFamilies, FamiliesRepositoryInterface> {
public:
    using ChoicesBloc::ChoicesBloc;

    const QList<FamilyModel> &families() const { return state()->model.rows; }
};
