#pragma once

#include "contract/catalog/taxes_state_model.h"
#include "domain/shared/list/choices_bloc.h"
#include "server/catalog/taxes_repository_interface.h"

#include <memory>

class TaxesEvents {};
// Fetches every tax of the company again.
class FetchTaxes : public TaxesEvents {};

using TaxesStates = ModelState<TaxesStateModel>;

// Every tax of the company, for the tax pickers of the family and product
// forms. A failed fetch leaves the list empty, without a word to the user.
class TaxesBloc : public ChoicesBloc<TaxesStates, FetchTaxes, TaxesRepositoryInterface> {
public:
    using ChoicesBloc::ChoicesBloc;

    const QList<TaxModel> &taxes() const { return state()->model.rows; }
};
