#pragma once

#include "domain/catalog/settings_families_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/shared/lists/list_tab.h"

class TaxesBloc;
class UIBloc;

// The families tab of the settings ("/settings/families"): one page of
// families (code and description sortable) with the products-taxes, edit and
// delete buttons, and the family dialogs. The family form offers the taxes
// `taxes` holds when its add dialog opens.
class FamiliesPage : public ListTab {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::families;

    FamiliesPage(SettingsFamiliesBloc &bloc, TaxesBloc &taxes, UIBloc &ui,
                 const RoutePermission &grants, const ListQuery &query, QWidget *parent = nullptr);
};
