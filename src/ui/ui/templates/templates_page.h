#pragma once

#include "domain/templates/settings_templates_bloc.h"
#include "records/templates/templates_permissions.h"
#include "server/vault/route_permission.h"

#include <QWidget>

class ListPage;
class ListSearchBar;
struct AppContext;
struct ListQuery;

// The templates tab of the settings ("/settings/templates"): the search bar
// with the create button, one page of templates (description, type and default
// flag sortable) and the page bar. A row's switch turns the template's default
// flag over (the row shows the server's value after the reload), its eye shows
// a preview in the document view and its bin asks to delete it; a tap
// elsewhere on a row opens nothing. `grants` decide which buttons a user sees;
// the switch is there for everyone who reaches the page.
class TemplatesPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::templates;

    TemplatesPage(SettingsTemplatesBloc &bloc, const AppContext &context,
                  const RoutePermission &grants, const ListQuery &query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    ListSearchBar *searchBar() const { return _searchBar; }

private:
    RoutePermission _grants;
    ListPage *_list;
    ListSearchBar *_searchBar;
};
