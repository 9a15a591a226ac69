#include "domain/parameters/parameters_bloc.h"

#include "server/parameters/parameters_repository.h"

#include <exception>

ParametersBloc::ParametersBloc()
    : Bloc(ParametersStates(ParametersStateModel::empty())) {
    on(&ParametersBloc::_fetchParameters);
}

QCoro::Task<> ParametersBloc::_fetchParameters(const FetchParameters &) {
    const quint64 fetch = ++_fetches;
    ParametersStateModel fetched = ParametersStateModel::empty();
    try {
        fetched = co_await ParametersRepository().fetchParameters();
    } catch (const std::exception &) {
        // No loading dialog and no message: the pickers simply offer nothing.
    }
    // An earlier fetch that answers late never replaces a later one's lists.
    if (fetch == _fetches)
        emitState(ParametersStates(std::move(fetched)));
}
