/*
 * Loads the families through the repository and emits them as one state; overlapping fetches are
 * told apart by ticket.
 */
#include "domain/catalog/families_bloc.h"

FamiliesBloc::FamiliesBloc(std::shared_ptr<FamiliesRepositoryInterface> repository)
    : Bloc(FamiliesStates(FamiliesStateModel::empty()))
    , _repository(std::move(repository)) {
    on(&FamiliesBloc::_fetchFamilies);
}

QCoro::Task<> FamiliesBloc::_fetchFamilies(const FetchFamilies &) {
    const quint64 ticket = _fetches.start();
    FamiliesStateModel fetched = FamiliesStateModel::empty();
    try {
        fetched = co_await _repository->all();
    } catch (const std::exception &) {
        // No loading state and no message: the family choices simply offer none.
    }
    // With two fetches running, the first one's late answer stops here instead of replacing the
    // second's list.
    if (!_fetches.isLatest(ticket))
        co_return;
    emitState(FamiliesStates(std::move(fetched)));
}
