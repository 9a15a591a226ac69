#pragma once

#include "domain/shared/request_event.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "records/catalog/prices_range_requests.h"
#include "records/catalog/prices_range_state_model.h"
#include "server/catalog/prices_range_repository_interface.h"

#include <memory>

// Searches the price ranges by the product's code or name.
using SearchPricesRangeEvent = RequestEvent<struct SearchPricesRangeEventTag, PricesRangeRequest>;

// Deletes one range, or all of them.
using DeletePricesRangeEvent =
    RequestEvent<struct DeletePricesRangeEventTag, DeletePricesListRequest>;

// The price ranges on show.
class PricesRangeStates : public ModelState<PricesRangeStateModel> {
public:
    using ModelState::ModelState;
};

// A search or a delete is under way; the ranges from before it stay in the state.
class LoadingProductsPrices : public PricesRangeStates {
public:
    using PricesRangeStates::PricesRangeStates;
};

// The quantity price ranges of the price-range page: its searches, the deletes
// made there, and the search again after a price import (ProductsBloc asks).
// A failed search shows "Error fetching products" in the error bar, a failed
// delete says that the delete failed; either keeps the ranges on show. A
// successful delete searches every range again. When
// searches overlap, only the latest one's answer is shown.
class PricesRangeBloc : public Bloc<PricesRangeStates> {
public:
    PricesRangeBloc(UIBloc &ui, std::shared_ptr<PricesRangeRepositoryInterface> repository);

    const PricesRangeStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _searchPricesRange(const SearchPricesRangeEvent &event);
    QCoro::Task<> _deletePricesRange(const DeletePricesRangeEvent &event);

    UIBloc &_ui;
    std::shared_ptr<PricesRangeRepositoryInterface> _repository;
    LatestRequest _searches;
};
