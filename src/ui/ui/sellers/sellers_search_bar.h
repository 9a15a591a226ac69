#pragma once

#include "ui/shared/lists/list_search_bar.h"

class RoutePermission;
class SettingsSellersBloc;

// The search row of the sellers page: the seller search and, for a user granted
// "Action/sellers/create" in `grants`, the button that opens the create dialog.
class SellersSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // `bloc` hears the request to open the create dialog.
    SellersSearchBar(const std::optional<QString> &query, SettingsSellersBloc &bloc,
                     const RoutePermission &grants, QWidget *parent = nullptr);
};
