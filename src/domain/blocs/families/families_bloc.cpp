#include "domain/blocs/families/families_bloc.h"

#include "data/repositories/families/families_repository.h"

FamiliesBloc::FamiliesBloc()
    : Bloc(FamiliesStates(FamiliesStateModel::empty())) {
    on(&FamiliesBloc::_fetchFamilies);
}

QCoro::Task<> FamiliesBloc::_fetchFamilies(const FetchFamilies &) {
    FamiliesStateModel fetched = FamiliesStateModel::empty();
    try {
        fetched = co_await FamiliesRepository().fetchFamilies();
    } catch (const std::exception &) {
        // No loading state and no message: the family choices simply offer none.
    }
    emitState(FamiliesStates(std::move(fetched)));
}
