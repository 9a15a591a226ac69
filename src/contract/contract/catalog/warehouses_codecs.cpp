// The codecs of the warehouses' records, compiled once here (platform/json/json.h).
#include "contract/catalog/settings_warehouses_state_model.h"
#include "contract/catalog/warehouse_requests.h"
#include "contract/catalog/warehouses_state_model.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(WarehouseModel);
KELO_JSON_CODECS(WarehousesStateModel);
KELO_JSON_CODECS(SettingsWarehousesStateModel);
KELO_JSON_CODECS(CreateWarehouseRequest);
KELO_JSON_CODECS(UpdateWarehouseRequest);
KELO_JSON_CODECS(DeleteWarehouseRequest);
