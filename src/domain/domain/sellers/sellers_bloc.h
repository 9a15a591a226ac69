#pragma once

#include "contract/sellers/seller_state_model.h"
#include "domain/sellers/seller_labels.h"
#include "domain/shared/list/choices_bloc.h"
#include "server/parameters/parameters_repository_interface.h"
#include "server/sellers/sellers_repository_interface.h"

#include <functional>
#include <memory>

class QObject;
class UIBloc;

class SellersEvents {};
// Fetches the whole seller list again.
class FetchSellers : public SellersEvents {};

using SellersStates = ModelState<SellerStateModel>;

// Every seller of the company, for every seller picker, and the labels of the
// two seller slots. Readers take the list of the current state as it is; only
// FetchSellers changes it, and a failed fetch leaves it empty.
class SellersBloc : public ChoicesBloc<SellersStates, FetchSellers, SellersRepositoryInterface> {
public:
    // The labels are read from the company's `parameters`.
    SellersBloc(std::shared_ptr<SellersRepositoryInterface> sellers,
                std::shared_ptr<ParametersRepositoryInterface> parameters)
        : ChoicesBloc(std::move(sellers))
        , _parameters(std::move(parameters)) {}

    const QList<SellerModel> &sellers() const { return state()->model.rows; }

    // The slots' labels, asked of the server each time (SellerLabels::lookUp).
    void lookUpLabels(QObject *context, UIBloc &ui,
                      std::function<void(const SellerLabels &)> done) const {
        SellerLabels::lookUp(context, ui, std::move(done), _parameters);
    }

private:
    std::shared_ptr<ParametersRepositoryInterface> _parameters;
};
