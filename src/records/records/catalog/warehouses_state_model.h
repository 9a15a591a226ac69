#pragma once

#include "records/catalog/warehouse_model.h"
#include "records/shared/list_state_model.h"

// The company's warehouses, for the drop-down lists of the catalog forms.
using WarehousesStateModel = ListStateModel<WarehouseModel, "warehouses">;
