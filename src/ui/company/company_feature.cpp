#include "ui/company/company_feature.h"

#include "domain/catalog/products_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/company/company_bloc.h"
#include "platform/registry/locator.h"
#include "ui/company/company_settings_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerCompany(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addPerSession<CompanyBloc>(
        [&context] { return std::make_unique<CompanyBloc>(context.ui); });
    features.addRoutes({
        FramedRoute::settings<SettingsPage>(
            context, CompanySettingsPage::route, NavigationSettingsItems::company,
            [&context](const RouterState &) {
                locator.get<CompanyBloc>()->add(GetCompanyDataEvent{});
                return PageFactory([&context] {
                    // The pulls reach the holders of the session that is current
                    // when pressed.
                    CompanySettingsForm::Pulls pulls{
                        [] { locator.get<ClientsBloc>()->add(MigrateClientsFromKELOERPEvent{}); },
                        [] { locator.get<ProductsBloc>()->add(MigrateProductsFromKELOERPEvent{}); },
                    };
                    return std::make_unique<CompanySettingsPage>(
                        context.vault, *locator.get<CompanyBloc>(), context.ui, std::move(pulls),
                        nullptr);
                });
            }),
    });
}
