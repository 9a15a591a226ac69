/*
 * Registers the till settings page as a tab of the settings area.
 */
#include "ui/till/till_feature.h"

#include "records/till/till_permissions.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"
#include "ui/till/till_settings_page.h"

void registerTill(FeatureRegistry &features) {
    const AppContext &context = features.context();
    const FeaturePage tab{.path = RoutePaths::tillSettings,
                          .area = PageArea::settings,
                          .order = 140,
                          .label = QStringLiteral("Till")};
    // The factory holds the context by reference, so the context must live as long as the factory
    // can be called.
    features.addPage(tab, FramedRoute::settingsEntry<SettingsPage>(context, tab, [&context] {
                         return std::make_unique<TillSettingsPage>(context.cashDrawer, context.ui);
                     }));
}
