#pragma once

#include "domain/clients/clients_bloc.h"
#include "records/shared/permissions/route_paths.h"

#include <QWidget>

#include <optional>

class ClientsSearchBar;
class ListPage;
struct AppContext;

// The home page of client records ("/home/clients"): the header, the search bar
// with the create button, one page of clients and the page bar. It shows every
// state of the registered ClientsBloc and opens the client dialogs on its
// one-shot states. Searching, sorting and paging navigate to the route with a
// new query, whose builder posts the search.
class ClientsPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::clients;

    ClientsPage(const AppContext &context, int page, std::optional<QString> orderBy,
                std::optional<QString> orderType, std::optional<QString> query,
                QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    ClientsSearchBar *searchBar() const { return _searchBar; }

private:
    ListPage *_list;
    ClientsSearchBar *_searchBar;
};
