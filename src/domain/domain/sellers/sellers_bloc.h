#pragma once

#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "records/sellers/seller_state_model.h"
#include "server/sellers/sellers_repository_interface.h"

#include <memory>

class SellersEvents {};
// Fetches the whole seller list again.
class FetchSellers : public SellersEvents {};

class SellersStates : public ModelState<SellerStateModel> {
public:
    using ModelState::ModelState;
};

// Every seller of the company, for every seller picker. Readers take the list
// of the current state as it is; only FetchSellers changes it, and a failed
// fetch leaves it empty.
class SellersBloc : public Bloc<SellersStates> {
public:
    explicit SellersBloc(std::shared_ptr<SellersRepositoryInterface> repository);

    const QList<SellerModel> &sellers() const { return state()->model.sellers; }

private:
    QCoro::Task<> _fetchSellers(const FetchSellers &event);

    // Two fetches may overlap (the page entered twice): the later one is shown.
    LatestRequest _fetches;
    std::shared_ptr<SellersRepositoryInterface> _repository;
};
