/*
 * Registers two blocs per session, one for the parameter lists and one for the settings tab, and
 * then the tab's page. The holder returned for the tab's bloc is passed to the page's route, so
 * that bloc must be registered first.
 */
#include "ui/parameters/parameters_feature.h"

#include "domain/parameters/parameters_bloc.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "records/parameters/parameters_permissions.h"
#include "server/parameters/parameters_repository.h"
#include "ui/parameters/parameters_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/list_tab_route.h"

void registerParameters(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addPerSession<ParametersBloc>(
        [] { return std::make_unique<ParametersBloc>(std::make_shared<ParametersRepository>()); });
    // The factory keeps a reference to the registry's context and reads `context.ui` when it runs,
    // so the context must outlive the registration. Each bloc gets a repository of its own.
    const SessionHolder<SettingsParametersBloc> tabHolder =
        features.addPerSession<SettingsParametersBloc>([&context] {
            return std::make_unique<SettingsParametersBloc>(
                context.ui, std::make_shared<ParametersRepository>());
        });
    const auto tab = FeaturePage::recordsTab<ActionKeys::Parameters>(ParametersPage::route, 50,
                                                                     QStringLiteral("Parameters"));
    features.addPage(tab, listTabRoute<SettingsPage, ParametersPage, SearchParametersEvent>(
                              context, tab, tabHolder));
}
