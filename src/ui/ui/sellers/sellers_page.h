#pragma once

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "ui/shared/lists/list_tab.h"

class UIBloc;

// The sellers tab of the settings ("/settings/sellers"): the search bar with the
// create button, one page of sellers (name and seller key sortable) with the
// edit and delete buttons, and the page bar. It shows every state of the
// session's SettingsSellersBloc and opens the seller dialogs on its one-shot
// states; `grants` decide which buttons a user sees. Searching, sorting and
// paging navigate to the route with a new query, whose builder posts the search.
class SellersPage : public ListTab {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::sellers;

    SellersPage(SettingsSellersBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                const ListQuery &query, QWidget *parent = nullptr);
};
