#pragma once

#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "records/catalog/taxes_state_model.h"
#include "server/catalog/taxes_repository_interface.h"

#include <memory>

class TaxesEvents {};
// Fetches every tax of the company again.
class FetchTaxes : public TaxesEvents {};

class TaxesStates : public ModelState<TaxesStateModel> {
public:
    using ModelState::ModelState;
};

// Every tax of the company, for the tax pickers of the family and product
// forms. A failed fetch leaves the list empty, without a word to the user.
class TaxesBloc : public Bloc<TaxesStates> {
public:
    explicit TaxesBloc(std::shared_ptr<TaxesRepositoryInterface> repository);

    const QList<TaxModel> &taxes() const { return state()->model.taxes; }

private:
    QCoro::Task<> _fetchTaxes(const FetchTaxes &event);

    std::shared_ptr<TaxesRepositoryInterface> _repository;
    // Two fetches may overlap (the page entered twice): the later one is shown.
    LatestRequest _fetches;
};
