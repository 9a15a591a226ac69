#pragma once

#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "records/catalog/families_state_model.h"
#include "server/catalog/families_repository_interface.h"

#include <memory>

class FamiliesEvents {};
// Fetches every family of the company again.
class FetchFamilies : public FamiliesEvents {};

class FamiliesStates : public ModelState<FamiliesStateModel> {
public:
    using ModelState::ModelState;
};

// Every product family of the company, for the family choices of the product
// pages. Readers take the list of the current state as it is; a failed fetch
// leaves it empty, without a word to the user.
class FamiliesBloc : public Bloc<FamiliesStates> {
public:
    explicit FamiliesBloc(std::shared_ptr<FamiliesRepositoryInterface> repository);

    const QList<FamilyModel> &families() const { return state()->model.families; }

private:
    QCoro::Task<> _fetchFamilies(const FetchFamilies &event);

    std::shared_ptr<FamiliesRepositoryInterface> _repository;
    // Two fetches may overlap (the page entered twice): the later one is shown.
    LatestRequest _fetches;
};
