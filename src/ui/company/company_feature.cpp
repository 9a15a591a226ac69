/*
 * Registers the company's bloc and its settings tab. The bloc is made through a factory for each
 * session, while the tab's route works in two steps: entering it asks the bloc for the company
 * data, then the returned factory builds the page. The page receives the vault, the bloc, two pull
 * actions and the import rows.
 */
#include "ui/company/company_feature.h"

#include "domain/catalog/products_bloc.h"
#include "domain/catalog/settings_families_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "ui/company/company_settings_page.h"
#include "ui/imports/import_rows.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerCompany(FeatureRegistry &features) {
    // The closures below keep this reference, so the context must outlive the registered routes.
    const AppContext &context = features.context();
    features.addPerSession<CompanyBloc>(
        [&context] { return std::make_unique<CompanyBloc>(context.ui); });
    const FeaturePage tab{.path = CompanySettingsPage::route,
                          .area = PageArea::settings,
                          .order = 80,
                          .label = QStringLiteral("company"),
                          .module = QStringLiteral("company")};
    // The same `tab` record goes to the registry and to the route, which keeps the path and label
    // of both in step.
    features.addPage(
        tab, FramedRoute::settings<SettingsPage>(context, tab, [&context](const RouterState &) {
            // The request is posted before the page exists, so the page must also cope with data
            // that arrives after it is built.
            locator.get<CompanyBloc>()->add(GetCompanyDataEvent{});
            // Holders are looked up at different times: those for the imports and the page when
            // this factory runs, those for the pulls at each press.
            return PageFactory([&context] {
                // The pulls reach the holders of the session that is current
                // when pressed.
                CompanySettingsForm::Pulls pulls{
                    [] { locator.get<ClientsBloc>()->add(MigrateClientsFromKELOERPEvent{}); },
                    [] { locator.get<ProductsBloc>()->add(MigrateProductsFromKELOERPEvent{}); },
                };
                // The imports the company's mode allows, to this session's holders.
                auto *imports = new ImportRows(
                    context.vault.getCompanyInformation(), context.ui,
                    ImportHolders{locator.get<ClientsBloc>(), locator.get<ProductsBloc>(),
                                  locator.get<SettingsFamiliesBloc>(),
                                  locator.get<SettingsParametersBloc>()});
                return std::make_unique<CompanySettingsPage>(context.vault,
                                                             *locator.get<CompanyBloc>(),
                                                             context.ui, std::move(pulls), imports);
            });
        }));
}
