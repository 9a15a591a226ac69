#pragma once

#include "domain/catalog/settings_warehouse_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/shared/lists/list_tab.h"

class UIBloc;

// The warehouses tab of the settings ("/settings/warehouses"): one page of
// warehouses (code, name, type and state sortable) with the edit and delete
// buttons, and the warehouse dialogs on the session's SettingsWarehouseBloc.
class WarehousesPage : public ListTab {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::warehouses;

    WarehousesPage(SettingsWarehouseBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                   const ListQuery &query, QWidget *parent = nullptr);
};
