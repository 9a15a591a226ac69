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
    features.addPerSession<SellersBloc>([] {
        return std::make_unique<SellersBloc>(std::make_shared<SellersRepository>(),
                                             std::make_shared<ParametersRepository>());
    });
    const SessionHolder<SettingsSellersBloc> tabHolder =
        features.addPerSession<SettingsSellersBloc>([&context] {
            return std::make_unique<SettingsSellersBloc>(context.ui,
                                                         std::make_shared<SellersRepository>());
        });
    const FeaturePage tab{.path = SellersPage::route,
                          .area = PageArea::settings,
                          .order = 40,
                          .label = QStringLiteral("Sellers"),
                          .module = QStringLiteral("sellers"),
                          .actions = {ActionKeys::Sellers::create, ActionKeys::Sellers::edit,
                                      ActionKeys::Sellers::delete_}};
    features.addPage(
        tab, listTabRoute<SettingsPage, SellersPage, SearchSellersEvent>(context, tab, tabHolder));
}
