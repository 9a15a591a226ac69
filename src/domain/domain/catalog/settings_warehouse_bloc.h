#pragma once

#include "contract/catalog/warehouse_requests.h"
#include "domain/shared/list/settings_list_bloc.h"
#include "domain/shared/list/settings_tab.h"
#include "server/catalog/warehouses_repository_interface.h"

// The warehouses settings tab: one page of warehouses and every change to
// warehouse records.
struct WarehousesTab : SettingsTab<WarehousesRepositoryInterface> {
    // A duplicate reads "This_warehouse_already_exists"; any other failure its own key.
    static Writes writes() {
        return {.created = QStringLiteral("Warehouse created successfully"),
                .createFailure = ListFailure::own(),
                .updated = QStringLiteral("Warehouse updated successfully"),
                .updateFailure = ListFailure::fixed(QStringLiteral("Error updating warehouse")),
                .deleted = QStringLiteral("Warehouse deleted successfully"),
                .deleteFailure = ListFailure::fixed(QStringLiteral("Error deleting warehouse"))};
    }
};

using SettingsWarehouseBloc = SettingsListBloc<WarehousesTab>;
// Every state carries the page of warehouses on show; the plain one means "show the list".
using SettingsWarehousesStates = SettingsWarehouseBloc::States;
using LoadingWarehouses = SettingsWarehouseBloc::LoadingState;
using WarehousesMessage = SettingsWarehouseBloc::MessageState;
using ShowWarehouseInfo = SettingsWarehouseBloc::ShowInfo;
using ShowCreateWarehouse = SettingsWarehouseBloc::ShowCreate;
using ShowUpdateWarehouse = SettingsWarehouseBloc::ShowUpdate;
using ShowDeleteWarehouse = SettingsWarehouseBloc::ShowDelete;

using SearchWarehousesEvent = SettingsWarehouseBloc::SearchEvent;
using ShowWarehouseInfoEvent = SettingsWarehouseBloc::ShowInfoEvent;
using ShowCreateWarehouseEvent = SettingsWarehouseBloc::ShowCreateEvent;
using ShowUpdateWarehouseEvent = SettingsWarehouseBloc::ShowUpdateEvent;
using ShowDeleteWarehouseEvent = SettingsWarehouseBloc::ShowDeleteEvent;
using CreateWarehouseEvent = SettingsWarehouseBloc::CreateEvent;
using UpdateWarehouseEvent = SettingsWarehouseBloc::UpdateEvent;
using DeleteWarehouseEvent = SettingsWarehouseBloc::DeleteEvent;
