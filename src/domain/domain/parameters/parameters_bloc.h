#pragma once

#include "platform/bloc/bloc.h"
#include "records/parameters/parameters_state_model.h"
#include "server/parameters/parameters_repository_interface.h"

#include <memory>

class ParametersEvents {};
// Fetches the grouped parameter lists again.
class FetchParameters : public ParametersEvents {};

class ParametersStates : public ModelState<ParametersStateModel> {
public:
    using ModelState::ModelState;
};

// The company's parameters grouped by the server (goods, brands, units of
// measurement, taxes, families, warehouses), which the catalog forms offer as
// choices. Signing in on the login page and the catalog routes fetch them; a
// failed fetch leaves six empty lists, without a word.
class ParametersBloc : public Bloc<ParametersStates> {
public:
    explicit ParametersBloc(std::shared_ptr<ParametersRepositoryInterface> repository);

    const ParametersStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _fetchParameters(const FetchParameters &event);

    std::shared_ptr<ParametersRepositoryInterface> _repository;
    // Counts the fetches, so that only the latest one's answer is kept.
    quint64 _fetches = 0;
};
