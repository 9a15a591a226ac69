#pragma once

#include "server/catalog/warehouses_repository_interface.h"
#include "server/shared/settings_list_requests.h"

extern template class SettingsListRequests<WarehousesRepositoryInterface>;

// The "/warehouses" resource.
class WarehousesRepository : public SettingsListRequests<WarehousesRepositoryInterface> {
public:
    WarehousesRepository();
};
