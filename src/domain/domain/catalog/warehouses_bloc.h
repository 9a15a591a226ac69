#pragma once

#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "records/catalog/warehouses_state_model.h"
#include "server/catalog/warehouses_repository_interface.h"

#include <memory>

class WarehousesEvents {};
// Fetches every warehouse of the company again.
class FetchWarehouses : public WarehousesEvents {};

class WarehousesStates : public ModelState<WarehousesStateModel> {
public:
    using ModelState::ModelState;
};

// Every warehouse of the company, active or not, for the product dialogs. A
// failed fetch leaves the list empty, without a word to the user.
class WarehousesBloc : public Bloc<WarehousesStates> {
public:
    explicit WarehousesBloc(std::shared_ptr<WarehousesRepositoryInterface> repository);

    const QList<WarehouseModel> &warehouses() const { return state()->model.warehouses; }

private:
    QCoro::Task<> _fetchWarehouses(const FetchWarehouses &event);

    std::shared_ptr<WarehousesRepositoryInterface> _repository;
    // Two fetches may overlap (the page entered twice): the later one is shown.
    LatestRequest _fetches;
};
