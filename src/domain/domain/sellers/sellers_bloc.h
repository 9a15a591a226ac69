#pragma once

#include "domain/shared/list/choices_bloc.h"
#include "records/sellers/seller_state_model.h"
#include "server/sellers/sellers_repository_interface.h"

#include <memory>

class SellersEvents {};
// Fetches the whole seller list again.
class FetchSellers : public SellersEvents {};

using SellersStates = ModelState<SellerStateModel>;

// Every seller of the company, for every seller picker. Readers take the list
// of the current state as it is; only FetchSellers changes it, and a failed
// fetch leaves it empty.
class SellersBloc : public ChoicesBloc<SellersStates, FetchSellers, SellersRepositoryInterface> {
public:
    using ChoicesBloc::ChoicesBloc;

    const QList<SellerModel> &sellers() const { return state()->model.sellers; }
};
