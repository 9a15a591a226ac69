#pragma once

#include "contract/parameters/parameters_state_model.h"
#include "domain/shared/list/choices_bloc.h"
#include "server/parameters/parameters_repository_interface.h"

#include <memory>

class ParametersEvents {};
// Fetches the grouped parameter lists again.
class FetchParameters : public ParametersEvents {};

using ParametersStates = ModelState<ParametersStateModel>;

// The company's parameters grouped by the server (goods, brands, units of
// measurement, taxes, families, warehouses), which the catalog forms offer as
// choices. Signing in on the login page and the catalog routes fetch them; a
// failed fetch leaves six empty lists, without a word.
class ParametersBloc
    : public ChoicesBloc<ParametersStates, FetchParameters, ParametersRepositoryInterface> {
public:
    using ChoicesBloc::ChoicesBloc;

    const ParametersStateModel &model() const { return state()->model; }
};
