#pragma once

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/shared/permissions/route_paths.h"

#include <QWidget>

#include <optional>

class ListPage;
class SellersSearchBar;

// The sellers tab of the settings ("/settings/sellers"): the search bar with the
// create button, one page of sellers and the page bar. It shows every state of
// the registered SettingsSellersBloc and opens the seller dialogs on its
// one-shot states. Searching, sorting and paging navigate to the route with a
// new query, whose builder posts the search.
class SellersPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::sellers;

    SellersPage(int page, std::optional<QString> orderBy, std::optional<QString> orderType,
                std::optional<QString> query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    SellersSearchBar *searchBar() const { return _searchBar; }

private:
    ListPage *_list;
    SellersSearchBar *_searchBar;
};
