#pragma once

#include "domain/parameters/settings_parameters_bloc.h"
#include "records/parameters/parameters_permissions.h"
#include "ui/shared/lists/list_tab.h"

class UIBloc;

// The parameters tab of the settings ("/settings/parameters"): one page of
// parameters (code, description and translated type, all sortable) with the
// edit and delete buttons, and the parameter dialogs.
class ParametersPage : public ListTab {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::parameters;

    ParametersPage(SettingsParametersBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                   const ListQuery &query, QWidget *parent = nullptr);
};
