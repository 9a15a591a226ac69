#pragma once

#include "domain/shared/list/list_events.h"
#include "records/catalog/warehouse_model.h"
#include "records/catalog/warehouse_requests.h"
#include "records/shared/identifier_requests.h"

// The events of the warehouses settings tab.
using SearchWarehousesEvent = ListSearchEvent<struct SearchWarehousesTag>;
using ShowWarehouseInfoEvent = ListRecordEvent<struct ShowWarehouseInfoTag, WarehouseModel>;
using ShowCreateWarehouseEvent = ListOpenEvent<struct ShowCreateWarehouseTag>;
using ShowUpdateWarehouseEvent = ListRecordEvent<struct ShowUpdateWarehouseTag, WarehouseModel>;
using ShowDeleteWarehouseEvent = ListRecordEvent<struct ShowDeleteWarehouseTag, WarehouseModel>;
using CreateWarehouseEvent = ListWriteEvent<struct CreateWarehouseTag, CreateWarehouseRequest>;
using UpdateWarehouseEvent = ListWriteEvent<struct UpdateWarehouseTag, UpdateWarehouseRequest>;
using DeleteWarehouseEvent = ListWriteEvent<struct DeleteWarehouseTag, DeleteWarehouseRequest>;
