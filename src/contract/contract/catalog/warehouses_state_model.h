#pragma once

#include "contract/catalog/warehouse_model.h"
#include "contract/shared/list_state_model.h"

// The company's warehouses, for the drop-down lists of the catalog forms.
using WarehousesStateModel = ListStateModel<WarehouseModel, "warehouses">;
