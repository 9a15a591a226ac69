#include "server/catalog/warehouses_repository.h"

#include "records/catalog/settings_warehouses_state_model.h"
#include "records/catalog/warehouse_requests.h"
#include "records/catalog/warehouses_state_model.h"
#include "server/network/api_call.h"

template class SettingsListRequests<WarehousesRepositoryInterface>;

WarehousesRepository::WarehousesRepository()
    : SettingsListRequests(SettingsListRoutes::under("/warehouses"),
                           {{406, "This_warehouse_already_exists"}}) {
}
