#pragma once

#include "ui/shared/lists/list_search_bar.h"

class ClientsBloc;

// The search row of the clients page: the identification search and, for a
// user granted "Action/clients/create", the button that opens the create dialog.
class ClientsSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // `bloc` hears the request to open the create dialog.
    ClientsSearchBar(const std::optional<QString> &query, ClientsBloc *bloc,
                     QWidget *parent = nullptr);
};
