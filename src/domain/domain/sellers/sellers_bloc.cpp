/*
 * Loads the whole seller list on request and publishes it as the new state; when fetches overlap,
 * the latest one wins.
 */
#include "domain/sellers/sellers_bloc.h"

SellersBloc::SellersBloc(std::shared_ptr<SellersRepositoryInterface> repository)
    : Bloc(SellersStates(SellerStateModel::empty()))
    , _repository(std::move(repository)) {
    on(&SellersBloc::_fetchSellers);
}

QCoro::Task<> SellersBloc::_fetchSellers(const FetchSellers &) {
    const quint64 ticket = _fetches.start();
    // Stays empty if the call throws, so a failure also replaces an earlier list.
    SellerStateModel fetched = SellerStateModel::empty();
    try {
        fetched = co_await _repository->all();
    } catch (const std::exception &) {
        // No loading overlay and no message: the pickers simply offer nobody.
    }
    // With two fetches open, the first emits nothing, whichever ends first.
    if (!_fetches.isLatest(ticket))
        co_return;
    emitState(SellersStates(std::move(fetched)));
}
