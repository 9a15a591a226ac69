#pragma once

#include "contract/catalog/warehouses_state_model.h"
#include "domain/shared/list/choices_bloc.h"
#include "server/catalog/warehouses_repository_interface.h"

#include <memory>

class WarehousesEvents {};
// Fetches every warehouse of the company again.
class FetchWarehouses : public WarehousesEvents {};

using WarehousesStates = ModelState<WarehousesStateModel>;

// Every warehouse of the company, active or not, for the product dialogs. A
// failed fetch leaves the list empty, without a word to the user.
class WarehousesBloc
    : public ChoicesBloc<WarehousesStates, FetchWarehouses, WarehousesRepositoryInterface> {
public:
    using ChoicesBloc::ChoicesBloc;

    const QList<WarehouseModel> &warehouses() const { return state()->model.rows; }
};
