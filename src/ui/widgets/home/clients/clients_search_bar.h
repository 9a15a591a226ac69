#pragma once

#include "ui/widgets/misc/list_search_bar.h"

// The search row of the clients page: the identification search and, for a
// user granted "Action/clients/create", the button that opens the create dialog.
class ClientsSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    explicit ClientsSearchBar(const std::optional<QString> &query, QWidget *parent = nullptr);
};
