#pragma once

#include "contract/catalog/settings_warehouses_state_model.h"
#include "contract/catalog/warehouse_requests.h"
#include "contract/catalog/warehouses_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "server/shared/settings_list_repository.h"

#include <QCoroTask>

// The warehouses on the server. Every operation fails by throwing
// RepositoryError with one text.
class WarehousesRepositoryInterface
    : public SettingsListRepository<WarehousesStateModel, SettingsWarehousesStateModel,
                                    CreateWarehouseRequest, UpdateWarehouseRequest,
                                    DeleteWarehouseRequest> {};
