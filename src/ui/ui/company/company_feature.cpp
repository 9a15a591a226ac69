/*
 * Registers the company tab of the settings and the CompanyBloc behind it. Opening the route asks
 * that bloc for the company data and returns a factory, which builds the page together with its
 * pull actions and import rows. The tab also borrows the client, product, family and parameter
 * holders, because pulled and imported records land in their lists. Those four are only used here,
 * while the company holder is added here.
 */
#include "ui/company/company_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/catalog/settings_families_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "server/company/company_repository.h"
#include "server/vault/database_service.h"
#include "ui/company/company_settings_page.h"
#include "ui/imports/import_rows.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerCompany(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // The pulls and the imports fill the lists of these holders.
    const SessionHolder<ClientsBloc> clients = features.uses<ClientsBloc>();
    const SessionHolder<ProductsBloc> products = features.uses<ProductsBloc>();
    const SessionHolder<SettingsFamiliesBloc> families = features.uses<SettingsFamiliesBloc>();
    const SessionHolder<SettingsParametersBloc> parameters =
        features.uses<SettingsParametersBloc>();
    // The factory runs later than this function and reaches the context by reference, so the
    // context has to stay alive as long as sessions can be created.
    const SessionHolder<CompanyBloc> company = features.addPerSession<CompanyBloc>([&context] {
        return std::make_unique<CompanyBloc>(context.ui, std::make_shared<CompanyRepository>());
    });
    const FeaturePage tab{.path = CompanySettingsPage::route,
                          .area = PageArea::settings,
                          .order = 80,
                          .label = QStringLiteral("company"),
                          .module = QStringLiteral("company")};
    features.addPage(
        tab,
        FramedRoute::settings<SettingsPage>(
            context, tab,
            [&context, company, clients, products, families, parameters](const RouterState &) {
                // Posted when the route callback runs, before the page factory is even returned,
                // so the request does not wait for the widgets.
                company->add(GetCompanyDataEvent{});
                // The factory copies the holders but resolves them at two different times. The
                // pulls dereference theirs when pressed, whereas the import rows are given the
                // result of get() while the page is being built and stay tied to those blocs.
                // Swapping the two styles would change which session an action reaches after a
                // session change.
                return PageFactory([&context, company, clients, products, families, parameters] {
                    // The pulls reach the holders of the session that is current
                    // when pressed.
                    CompanySettingsForm::Pulls pulls{
                        [clients] { clients->add(MigrateClientsFromKELOERPEvent{}); },
                        [products] { products->add(MigrateProductsFromKELOERPEvent{}); },
                    };
                    // The imports the company's mode allows, to this session's holders.
                    auto *imports =
                        new ImportRows(context.vault.getCompanyInformation(), context.ui,
                                       ImportHolders{clients.get(), products.get(), families.get(),
                                                     parameters.get()});
                    // The user data is read at this point, like the company information for the
                    // import rows above, so both reflect the moment the page is built. The import
                    // rows are created without a parent and handed to the page here.
                    return std::make_unique<CompanySettingsPage>(
                        context.vault, context.auth.userData(), *company, context.ui,
                        std::move(pulls), imports);
                });
            }));
}
