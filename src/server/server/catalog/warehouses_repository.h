/*
 * Declares the warehouse repository, whose operations all come from the settings-list template.
 */
#pragma once

#include "contract/catalog/warehouses_api.h"
#include "server/catalog/warehouses_repository_interface.h"
#include "server/shared/settings_list_requests.h"

// Pairs with the instantiation in warehouses_repository.cpp; change the template arguments in both
// places.
extern template class SettingsListRequests<WarehousesRepositoryInterface, WarehousesApi>;

// The "/warehouses" resource.
class WarehousesRepository
    : public SettingsListRequests<WarehousesRepositoryInterface, WarehousesApi> {
public:
    WarehousesRepository();
};
