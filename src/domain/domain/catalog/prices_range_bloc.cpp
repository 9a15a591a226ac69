/*
 * Runs the searches and deletes of price ranges as coroutines that emit a loading state, await the
 * repository and then emit a plain state. Both take a copy of the ranges first, so a failure can
 * put them back on show. A delete does not fetch by itself: it queues a search event.
 */
#include "domain/catalog/prices_range_bloc.h"

#include "platform/localization/i18n.h"

#include <exception>
#include <optional>

namespace {
const QString searchFailureKey = QStringLiteral("Error fetching products");
const QString deleteFailureKey = QStringLiteral("Error deleting price ranges");
} // namespace

PricesRangeBloc::PricesRangeBloc(UIBloc &ui,
                                 std::shared_ptr<PricesRangeRepositoryInterface> repository)
    : Bloc(PricesRangeStates(PricesRangeStateModel{}))
    , _ui(ui)
    , _repository(std::move(repository)) {
    on(&PricesRangeBloc::_searchPricesRange);
    on(&PricesRangeBloc::_deletePricesRange);
}

QCoro::Task<> PricesRangeBloc::_searchPricesRange(const SearchPricesRangeEvent &event) {
    const PricesRangeStateModel current = model();
    const quint64 ticket = _searches.start();
    emitState(LoadingProductsPrices(current));
    // Stays empty when the repository throws, which is how the lines after the catch recognise a
    // failure.
    std::optional<PricesRangeStateModel> found;
    try {
        const PricesRangeRequest request = event.request;
        found = co_await _repository->searchPricesRange(request);
    } catch (const std::exception &) {
    }
    // This check comes before the error too, so an overtaken search that fails says nothing.
    if (!_searches.isLatest(ticket))
        co_return; // a later search is under way: its answer is the one to show
    if (!found)
        _ui.add(ErrorEvent(i18n(searchFailureKey)));
    emitState(PricesRangeStates(found.value_or(current)));
}

QCoro::Task<> PricesRangeBloc::_deletePricesRange(const DeletePricesRangeEvent &event) {
    const PricesRangeStateModel current = model();
    emitState(LoadingProductsPrices(current));
    bool deleted = false;
    try {
        const DeletePricesListRequest request = event.request;
        co_await _repository->deletePricesRange(request);
        deleted = true;
    } catch (const std::exception &) {
    }
    if (deleted)
        add(SearchPricesRangeEvent(PricesRangeRequest{}));
    else
        _ui.add(ErrorEvent(i18n(deleteFailureKey)));
    // Ends the loading state with the ranges from before the delete; the queued search brings the
    // new ones.
    emitState(PricesRangeStates(current));
}
