#pragma once

#include "contract/catalog/warehouse_model.h"
#include "contract/shared/list_page_state_model.h"

// One page of the warehouse settings list.
using SettingsWarehousesStateModel = ListPageStateModel<WarehouseModel, "warehouses">;
