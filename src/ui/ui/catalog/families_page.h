#pragma once

#include "domain/catalog/settings_families_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "server/vault/route_permission.h"

#include <QWidget>

class ListPage;
class ListSearchBar;
class TaxesBloc;
class UIBloc;
struct ListQuery;

// The families tab of the settings ("/settings/families"): the search bar with
// the create button, one page of families (code and description sortable) with
// the products-taxes, edit and delete buttons, and the page bar. The family
// form offers the taxes `taxes` holds when its add dialog opens.
class FamiliesPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::families;

    FamiliesPage(SettingsFamiliesBloc &bloc, TaxesBloc &taxes, UIBloc &ui,
                 const RoutePermission &grants, const ListQuery &query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    ListSearchBar *searchBar() const { return _searchBar; }

private:
    RoutePermission _grants;
    ListPage *_list;
    ListSearchBar *_searchBar;
};
