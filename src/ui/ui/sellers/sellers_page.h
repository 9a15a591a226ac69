#pragma once

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "server/vault/route_permission.h"

#include <QWidget>

#include <optional>

class ListPage;
class SellersSearchBar;
class UIBloc;
struct ListQuery;

// The sellers tab of the settings ("/settings/sellers"): the search bar with the
// create button, one page of sellers and the page bar. It shows every state of
// the session's SettingsSellersBloc and opens the seller dialogs on its
// one-shot states; `grants` decide which buttons a user sees. Searching, sorting and paging
// navigate to the route with a new query, whose builder posts the search.
class SellersPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::sellers;

    SellersPage(SettingsSellersBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                const ListQuery &query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    SellersSearchBar *searchBar() const { return _searchBar; }

private:
    RoutePermission _grants;
    ListPage *_list;
    SellersSearchBar *_searchBar;
};
