/*
 * Registers the templates tab in two steps: a factory that builds the bloc for a session, then the
 * settings page with its place, label and action keys. The page's route takes the holder that the
 * first step returns, so the bloc has to be registered before the page.
 */
#include "ui/templates/templates_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/templates/settings_templates_bloc.h"
#include "records/templates/templates_permissions.h"
#include "server/templates/templates_repository.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/list_tab_route.h"
#include "ui/templates/templates_page.h"

void registerTemplates(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // The factory keeps a reference to the registry's context, so the context must outlive it. The
    // user data is read when the factory runs, not at registration.
    const SessionHolder<SettingsTemplatesBloc> tabHolder =
        features.addPerSession<SettingsTemplatesBloc>([&context] {
            return std::make_unique<SettingsTemplatesBloc>(context.ui, context.auth.userData(),
                                                           std::make_shared<TemplatesRepository>());
        });
    const FeaturePage tab{.path = TemplatesPage::route,
                          .area = PageArea::settings,
                          .order = 90,
                          .label = QStringLiteral("Templates"),
                          .module = QStringLiteral("templates"),
                          .actions = {ActionKeys::Templates::create, ActionKeys::Templates::view,
                                      ActionKeys::Templates::delete_}};
    features.addPage(tab, listTabRoute<SettingsPage, TemplatesPage, SearchTemplatesEvent>(
                              context, tab, tabHolder));
}
