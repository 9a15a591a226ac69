#include "domain/parameters/parameters_bloc.h"

#include <exception>

ParametersBloc::ParametersBloc(std::shared_ptr<ParametersRepositoryInterface> repository)
    : Bloc(ParametersStates(ParametersStateModel::empty()))
    , _repository(std::move(repository)) {
    on(&ParametersBloc::_fetchParameters);
}

QCoro::Task<> ParametersBloc::_fetchParameters(const FetchParameters &) {
    const quint64 fetch = ++_fetches;
    ParametersStateModel fetched = ParametersStateModel::empty();
    try {
        fetched = co_await _repository->all();
    } catch (const std::exception &) {
        // No loading dialog and no message: the pickers simply offer nothing.
    }
    // An earlier fetch that answers late never replaces a later one's lists.
    if (fetch == _fetches)
        emitState(ParametersStates(std::move(fetched)));
}
