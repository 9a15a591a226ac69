/*
 * Loads the full tax list on request and answers with one state, which holds an empty list when
 * the fetch fails.
 */
#include "domain/catalog/taxes_bloc.h"

TaxesBloc::TaxesBloc(std::shared_ptr<TaxesRepositoryInterface> repository)
    : Bloc(TaxesStates(TaxesStateModel::empty()))
    , _repository(std::move(repository)) {
    on(&TaxesBloc::_fetchTaxes);
}

QCoro::Task<> TaxesBloc::_fetchTaxes(const FetchTaxes &) {
    const quint64 ticket = _fetches.start();
    TaxesStateModel fetched = TaxesStateModel::empty();
    try {
        fetched = co_await _repository->all();
    } catch (const std::exception &) {
        // No loading state and no message: the pickers simply offer none.
    }
    // The newest fetch wins: an earlier one's late answer, or its failure, must not replace a
    // later list.
    if (!_fetches.isLatest(ticket))
        co_return;
    emitState(TaxesStates(std::move(fetched)));
}
