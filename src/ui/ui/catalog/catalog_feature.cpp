/*
 * Wires the catalog into the program: it registers per-session holders of the blocs, then the
 * pages with the routes that open them. The holders come first because the routes, and some of the
 * bloc factories, capture them. Visiting the products or the price-range route adds events to the
 * held blocs and returns a factory that builds the page on those same blocs. The taxes holder is
 * shared by the products page and the families settings tab, and the products holder also receives
 * the prices import started from the price-range page.
 */
#include "ui/catalog/catalog_feature.h"

#include "domain/catalog/families_bloc.h"
#include "domain/catalog/prices_range_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/catalog/settings_families_bloc.h"
#include "domain/catalog/settings_taxes_bloc.h"
#include "domain/catalog/settings_warehouse_bloc.h"
#include "domain/catalog/taxes_bloc.h"
#include "domain/catalog/warehouses_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "server/catalog/families_repository.h"
#include "server/catalog/prices_range_repository.h"
#include "server/catalog/products_repository.h"
#include "server/catalog/taxes_repository.h"
#include "server/catalog/warehouses_repository.h"
#include "ui/catalog/families_page.h"
#include "ui/catalog/prices_range_page.h"
#include "ui/catalog/products_page.h"
#include "ui/catalog/taxes_page.h"
#include "ui/catalog/warehouses_page.h"
#include "ui/imports/data_import.h"
#include "ui/settings/settings_page.h"
#include "ui/shared/navigation/product_list_query.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"
#include "ui/shell/list_tab_route.h"

namespace {
// The settings tabs of the catalog: families (with their taxes), taxes and
// warehouses, with the full tax and warehouse lists the forms pick from.
void registerCatalogSettings(FeatureRegistry &features,
                             const SessionHolder<ParametersBloc> &parameters,
                             const SessionHolder<TaxesBloc> &taxChoices) {
    const AppContext &context = features.context();
    // Of the three settings blocs this one alone also gets a ProductsRepository: besides editing
    // families it handles the question of how many products a change of a family's taxes would
    // touch.
    const SessionHolder<SettingsFamiliesBloc> familiesTab =
        features.addPerSession<SettingsFamiliesBloc>([&context] {
            return std::make_unique<SettingsFamiliesBloc>(context.ui,
                                                          std::make_shared<FamiliesRepository>(),
                                                          std::make_shared<ProductsRepository>());
        });
    const SessionHolder<SettingsTaxesBloc> taxesTab =
        features.addPerSession<SettingsTaxesBloc>([&context] {
            return std::make_unique<SettingsTaxesBloc>(context.ui,
                                                       std::make_shared<TaxesRepository>());
        });
    const SessionHolder<SettingsWarehouseBloc> warehouseTab =
        features.addPerSession<SettingsWarehouseBloc>([&context] {
            return std::make_unique<SettingsWarehouseBloc>(
                context.ui, std::make_shared<WarehousesRepository>());
        });
    // The families tab gets one more action key, productTaxes, which FamiliesPage puts on its
    // button for rewriting the products' taxes. A key used on the page but left out here would not
    // be declared with the tab.
    const auto families = FeaturePage::recordsTab<ActionKeys::Families>(
        FamiliesPage::route, 20, QStringLiteral("Families"), {ActionKeys::Families::productTaxes});
    // The holders named after the page reach the page's constructor as blocs: first the tab's own,
    // which also takes the search event, then taxChoices, from which the family form takes the
    // taxes it offers. The order must match the constructor of FamiliesPage.
    features.addPage(families, listTabRoute<SettingsPage, FamiliesPage, SearchFamiliesEvent>(
                                   context, families, familiesTab, taxChoices));
    const auto taxes =
        FeaturePage::recordsTab<ActionKeys::Taxes>(TaxesPage::route, 30, QStringLiteral("Taxes"));
    features.addPage(taxes, listTabRoute<SettingsPage, TaxesPage, SearchTaxesEvent>(
                                context, taxes, taxesTab, parameters));
    const auto warehouses = FeaturePage::recordsTab<ActionKeys::Warehouses>(
        WarehousesPage::route, 60, QStringLiteral("Warehouses"));
    // No further holder follows here: this tab works with its own bloc alone.
    features.addPage(warehouses, listTabRoute<SettingsPage, WarehousesPage, SearchWarehousesEvent>(
                                     context, warehouses, warehouseTab));
}
} // namespace

void registerCatalog(FeatureRegistry &features) {
    // The lambdas below capture this reference, not a copy, and can run after this function has
    // returned. The context behind it must therefore live as long as the registered factories and
    // routes.
    const AppContext &context = features.context();
    // Taken with uses() and not addPerSession(): this function supplies no factory for the
    // parameters, it just shares their holder.
    const SessionHolder<ParametersBloc> parameters = features.uses<ParametersBloc>();
    // The lists the product form and filter choose from (families here, taxes and warehouses
    // below) are built from a repository alone. The blocs of the edited lists are also given
    // context.ui.
    const SessionHolder<FamiliesBloc> families = features.addPerSession<FamiliesBloc>(
        [] { return std::make_unique<FamiliesBloc>(std::make_shared<FamiliesRepository>()); });
    const SessionHolder<PricesRangeBloc> pricesRanges =
        features.addPerSession<PricesRangeBloc>([&context] {
            return std::make_unique<PricesRangeBloc>(context.ui,
                                                     std::make_shared<PricesRangeRepository>());
        });
    // The callback lets the products bloc have the price ranges searched again, without any
    // filter, while knowing nothing of PricesRangeBloc. It captures the holder by value and goes
    // through it at the time of the call, which is why pricesRanges has to be registered before
    // this holder.
    const SessionHolder<ProductsBloc> productsHolder =
        features.addPerSession<ProductsBloc>([&context, pricesRanges] {
            return std::make_unique<ProductsBloc>(
                context.ui,
                [pricesRanges] { pricesRanges->add(SearchPricesRangeEvent(PricesRangeRequest{})); },
                std::make_shared<ProductsRepository>());
        });
    const SessionHolder<TaxesBloc> taxes = features.addPerSession<TaxesBloc>(
        [] { return std::make_unique<TaxesBloc>(std::make_shared<TaxesRepository>()); });
    const SessionHolder<WarehousesBloc> warehouses = features.addPerSession<WarehousesBloc>(
        [] { return std::make_unique<WarehousesBloc>(std::make_shared<WarehousesRepository>()); });
    // The prices file goes to the holder of the session that is current when
    // the import starts.
    PricesRangePage::PricesImport importPrices = [&context, productsHolder](QWidget *page) {
        startImport(ImportKind::prices, page, context.ui,
                    ImportHolders{.products = productsHolder.get()});
    };
    // The path is the bare route, while the location adds a first page to it. The actions list the
    // keys of the products page one by one, as this page is not made with recordsTab.
    const FeaturePage products{
        .path = ProductsPage::route,
        .order = 30,
        .label = QStringLiteral("Products"),
        .icon = QStringLiteral("assignment"),
        .location = ProductsPage::route + QStringLiteral("?page=1"),
        .module = QStringLiteral("products"),
        .actions = {ActionKeys::Products::create, ActionKeys::Products::filter,
                    ActionKeys::Products::edit, ActionKeys::Products::view,
                    ActionKeys::Products::delete_, ActionKeys::Products::order,
                    ActionKeys::Products::invoice}};
    // Runs on a visit in two steps: this lambda reads the address and adds the events at once,
    // then the returned factory builds the page. The page must therefore cope with lists that have
    // not arrived yet.
    features.addPage(products, FramedRoute::home(
                                   context, products,
                                   [&context, parameters, families, taxes, warehouses,
                                    productsHolder](const RouterState &state) {
                                       // Read once and used twice, for the search and for the
                                       // page, so both work from the same address. The factory
                                       // captures it by value because the router state is just a
                                       // reference given for this call.
                                       const ProductListQuery query = ProductListQuery::read(state);
                                       // The filter's and the form's brands, units and families,
                                       // the chips' families, and the form's taxes and warehouses.
                                       parameters->add(FetchParameters());
                                       families->add(FetchFamilies());
                                       taxes->add(FetchTaxes());
                                       warehouses->add(FetchWarehouses());
                                       productsHolder->add(SearchProductEvent(query.record()));
                                       return PageFactory([&context, parameters, families, taxes,
                                                           warehouses, productsHolder, query] {
                                           // The holders are dereferenced when the page is built,
                                           // not at registration, so the page gets the blocs held
                                           // at that moment.
                                           return std::make_unique<ProductsPage>(
                                               context, *productsHolder, *families, *parameters,
                                               *taxes, *warehouses, query);
                                       });
                                   }));
    // Declared without module and actions, unlike the products page.
    const FeaturePage pricesRange{.path = PricesRangePage::route,
                                  .order = 40,
                                  .label = QStringLiteral("Prices Range"),
                                  .icon = QStringLiteral("price_change")};
    features.addPage(
        pricesRange,
        FramedRoute::home(
            context, pricesRange, [&context, pricesRanges, importPrices](const RouterState &) {
                // Every visit shows every range, whatever was searched before.
                pricesRanges->add(SearchPricesRangeEvent(PricesRangeRequest{}));
                return PageFactory([&context, pricesRanges, importPrices] {
                    return std::make_unique<PricesRangePage>(context, *pricesRanges, importPrices);
                });
            }));
    // Comes last because it needs two holders from above. Passing on the same taxes holder means
    // that the families tab and the products page read one tax list.
    registerCatalogSettings(features, parameters, taxes);
}
