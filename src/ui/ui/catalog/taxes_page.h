#pragma once

#include "domain/catalog/settings_taxes_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/shared/lists/list_tab.h"

class ParametersBloc;
class UIBloc;

// The taxes tab of the settings ("/settings/taxes"): one page of taxes with the
// edit and delete buttons, and the tax dialogs. The calculation type has a
// column only on windows wider than 1024 logical pixels. The tax form offers
// the tax types that `parameters` holds when it opens.
class TaxesPage : public ListTab {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::taxes;
    // The window width above which the calculation type has its column.
    static constexpr int calculationColumnWidth = 1024;

    TaxesPage(SettingsTaxesBloc &bloc, ParametersBloc &parameters, UIBloc &ui,
              const RoutePermission &grants, const ListQuery &query, QWidget *parent = nullptr);
};
