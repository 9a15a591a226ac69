#pragma once

#include "domain/models/states/seller_state_model.h"
#include "platform/bloc/bloc.h"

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
    SellersBloc();

    const QList<SellerModel> &sellers() const { return state()->model.sellers; }

private:
    QCoro::Task<> _fetchSellers(const FetchSellers &event);
};
