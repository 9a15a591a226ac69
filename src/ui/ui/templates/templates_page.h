#pragma once

#include "domain/templates/settings_templates_bloc.h"
#include "records/templates/templates_permissions.h"
#include "ui/shared/lists/list_tab.h"

struct AppContext;

// The templates tab of the settings ("/settings/templates"): one page of
// templates (description, type and default flag sortable). A row's switch
// turns the template's default flag over (the row shows the server's value
// after the reload), its eye shows a preview in the document view and its bin
// asks to delete it; a tap elsewhere on a row opens nothing. The switch is
// there for everyone who reaches the page.
class TemplatesPage : public ListTab {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::templates;

    TemplatesPage(SettingsTemplatesBloc &bloc, const AppContext &context,
                  const RoutePermission &grants, const ListQuery &query, QWidget *parent = nullptr);
};
