#pragma once

#include "ui/shared/lists/list_search_bar.h"

class ClientsBloc;
class RoutePermission;

// The search row of the clients page: the identification search and, for a
// user granted "Action/clients/create" in `grants`, the button that opens the
// create dialog.
class ClientsSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // `bloc` hears the request to open the create dialog.
    ClientsSearchBar(const std::optional<QString> &query, ClientsBloc &bloc,
                     const RoutePermission &grants, QWidget *parent = nullptr);
};
