/*
 * Registers two separate seller blocs per session, each with its own repository object, and adds
 * the settings tab for one of them. The tab's route is given the holder of SettingsSellersBloc and
 * the search event type to use with it.
 */
#include "ui/sellers/sellers_feature.h"

#include "domain/sellers/sellers_bloc.h"
#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "server/parameters/parameters_repository.h"
#include "server/sellers/sellers_repository.h"
#include "ui/sellers/sellers_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/list_tab_route.h"

void registerSellers(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // The returned holder is not kept, because nothing below works with this bloc: the tab runs on
    // SettingsSellersBloc.
    features.addPerSession<SellersBloc>([] {
        return std::make_unique<SellersBloc>(std::make_shared<SellersRepository>(),
                                             std::make_shared<ParametersRepository>());
    });
    const SessionHolder<SettingsSellersBloc> tabHolder =
        features.addPerSession<SettingsSellersBloc>([&context] {
            return std::make_unique<SettingsSellersBloc>(context.ui,
                                                         std::make_shared<SellersRepository>());
        });
    // One description serves both the page entry and its route, so the two cannot disagree.
    const auto tab = FeaturePage::recordsTab<ActionKeys::Sellers>(SellersPage::route, 40,
                                                                  QStringLiteral("Sellers"));
    features.addPage(
        tab, listTabRoute<SettingsPage, SellersPage, SearchSellersEvent>(context, tab, tabHolder));
}
