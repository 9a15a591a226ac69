#include "ui/templates/templates_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/templates/settings_templates_bloc.h"
#include "platform/registry/locator.h"
#include "records/templates/templates_permissions.h"
#include "ui/settings/settings_page.h"
#include "ui/shared/navigation/list_query.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"
#include "ui/templates/templates_page.h"

void registerTemplates(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addPerSession<SettingsTemplatesBloc>([&context] {
        return std::make_unique<SettingsTemplatesBloc>(context.ui, context.auth.userData());
    });
    const FeaturePage tab{.path = TemplatesPage::route,
                          .area = PageArea::settings,
                          .order = 90,
                          .label = QStringLiteral("Templates"),
                          .module = QStringLiteral("templates"),
                          .actions = {ActionKeys::Templates::create, ActionKeys::Templates::view,
                                      ActionKeys::Templates::delete_}};
    features.addPage(tab, FramedRoute::settingsList<SettingsPage>(
                              context, tab,
                              [](const ListQuery &query) {
                                  locator.get<SettingsTemplatesBloc>()->add(
                                      SearchTemplatesEvent(query.record()));
                              },
                              [&context](const ListQuery &query) {
                                  return std::make_unique<TemplatesPage>(
                                      *locator.get<SettingsTemplatesBloc>(), context,
                                      RoutePermission(context.vault), query);
                              }));
}
