/*
 * Registers the general settings as a page of the settings area, with a builder that makes the
 * GeneralSettingsPage for the SettingsPage frame.
 */
#include "ui/settings/settings_feature.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/settings/general_settings_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerSettings(FeatureRegistry &features) {
    const AppContext &context = features.context();
    const FeaturePage general{.path = RoutePaths::settings,
                              .area = PageArea::settings,
                              .order = 10,
                              .label = QStringLiteral("General")};
    // The builder keeps a reference to the registry's context, which must therefore outlive the
    // registered page entry.
    features.addPage(general,
                     FramedRoute::settingsEntry<SettingsPage>(context, general, [&context] {
                         return std::make_unique<GeneralSettingsPage>(context.auth);
                     }));
}
