/*
 * Instantiates the settings-list template for warehouses and gives it the text for a duplicate.
 */
#include "server/catalog/warehouses_repository.h"

template class SettingsListRequests<WarehousesRepositoryInterface, WarehousesApi>;

WarehousesRepository::WarehousesRepository()
    : SettingsListRequests({}, {{406, "This_warehouse_already_exists"}}) {
}
