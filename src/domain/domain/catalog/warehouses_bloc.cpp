/*
 * Loads the company's warehouses on request and answers with a single state, whether the fetch
 * succeeds or throws.
 */
#include "domain/catalog/warehouses_bloc.h"

WarehousesBloc::WarehousesBloc(std::shared_ptr<WarehousesRepositoryInterface> repository)
    : Bloc(WarehousesStates(WarehousesStateModel::empty()))
    , _repository(std::move(repository)) {
    on(&WarehousesBloc::_fetchWarehouses);
}

QCoro::Task<> WarehousesBloc::_fetchWarehouses(const FetchWarehouses &) {
    const quint64 ticket = _fetches.start();
    // Set before the try so that a throw leaves an empty model to emit; the list held before is
    // not kept.
    WarehousesStateModel fetched = WarehousesStateModel::empty();
    try {
        fetched = co_await _repository->all();
    } catch (const std::exception &) {
        // No loading state and no message: the product dialogs offer none.
    }
    if (!_fetches.isLatest(ticket))
        co_return;
    emitState(WarehousesStates(std::move(fetched)));
}
