#pragma once

#include "domain/catalog/settings_warehouse_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "server/vault/route_permission.h"

#include <QWidget>

class ListPage;
class ListSearchBar;
class UIBloc;
struct ListQuery;

// The warehouses tab of the settings ("/settings/warehouses"): the search bar
// with the create button, one page of warehouses (code, name, type and state
// sortable) and the page bar. It shows the session's SettingsWarehouseBloc and
// opens the warehouse dialogs on its one-shot states; `grants` decide which
// buttons a user sees.
class WarehousesPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::warehouses;

    WarehousesPage(SettingsWarehouseBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                   const ListQuery &query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    ListSearchBar *searchBar() const { return _searchBar; }

private:
    RoutePermission _grants;
    ListPage *_list;
    ListSearchBar *_searchBar;
};
