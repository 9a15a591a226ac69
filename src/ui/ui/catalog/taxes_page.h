#pragma once

#include "domain/catalog/settings_taxes_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "server/vault/route_permission.h"

#include <QWidget>

class ListPage;
class ListSearchBar;
class ParametersBloc;
class UIBloc;
struct ListQuery;

// The taxes tab of the settings ("/settings/taxes"): the search bar with the
// create button, one page of taxes and the page bar. The calculation type has
// a column only on windows wider than 1024 logical pixels. The tax form offers
// the tax types that `parameters` holds when it opens.
class TaxesPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::taxes;
    // The window width above which the calculation type has its column.
    static constexpr int calculationColumnWidth = 1024;

    TaxesPage(SettingsTaxesBloc &bloc, ParametersBloc &parameters, UIBloc &ui,
              const RoutePermission &grants, const ListQuery &query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    ListSearchBar *searchBar() const { return _searchBar; }

private:
    RoutePermission _grants;
    ListPage *_list;
    ListSearchBar *_searchBar;
};
