#pragma once

#include "domain/parameters/settings_parameters_bloc.h"
#include "records/parameters/parameters_permissions.h"
#include "server/vault/route_permission.h"

#include <QWidget>

class ListPage;
class ListSearchBar;
class UIBloc;
struct ListQuery;

// The parameters tab of the settings ("/settings/parameters"): the search bar
// with the create button, one page of parameters (code, description and
// translated type, all sortable) and the page bar.
class ParametersPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::parameters;

    ParametersPage(SettingsParametersBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                   const ListQuery &query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    ListSearchBar *searchBar() const { return _searchBar; }

private:
    RoutePermission _grants;
    ListPage *_list;
    ListSearchBar *_searchBar;
};
