#pragma once

#include "domain/catalog/settings_warehouses_events.h"
#include "domain/catalog/settings_warehouses_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/catalog/warehouses_repository_interface.h"

#include <memory>

// One page of the warehouses settings list and every change to warehouse
// records. Dialog requests come back as one-shot states; a successful change
// searches page 1 again.
class SettingsWarehouseBloc
    : public ListBloc<SettingsWarehousesStates, LoadingWarehouses, WarehousesMessage> {
public:
    SettingsWarehouseBloc(UIBloc &ui, std::shared_ptr<WarehousesRepositoryInterface> repository);
};
