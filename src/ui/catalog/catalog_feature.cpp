/*
 * Registers the catalog's per-session blocs and its routes: products and price ranges in the home
 * frame, families, taxes and warehouses in the settings frame. A visit runs the route's handler,
 * which sends the load events to the blocs and returns a factory that builds the page on those
 * same blocs. The blocs are looked up in the locator at that time rather than captured at
 * registration, so that a page does not hold on to the blocs of an earlier session.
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
#include "platform/registry/locator.h"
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

namespace {
// The settings tabs of the catalog: families (with their taxes), taxes and
// warehouses, with the full tax and warehouse lists the forms pick from.
void registerCatalogSettings(FeatureRegistry &features) {
    // The lambdas below keep this reference and run after the function has returned, so the
    // context behind it must outlive the registered routes and bloc factories.
    const AppContext &context = features.context();
    // These two hold the full lists and are separate from the settings blocs below, which take the
    // searches of the tabs. A search in the taxes tab therefore does not narrow the taxes offered
    // in a form. The products page uses both of them too.
    features.addPerSession<TaxesBloc>();
    features.addPerSession<WarehousesBloc>();
    // This bloc takes the context's ui as a constructor argument, so it is registered with a
    // factory; the two above are registered without one.
    features.addPerSession<SettingsFamiliesBloc>(
        [&context] { return std::make_unique<SettingsFamiliesBloc>(context.ui); });
    features.addPerSession<SettingsTaxesBloc>(
        [&context] { return std::make_unique<SettingsTaxesBloc>(context.ui); });
    features.addPerSession<SettingsWarehouseBloc>(
        [&context] { return std::make_unique<SettingsWarehouseBloc>(context.ui); });
    features.addRoutes({
        FramedRoute::settings<SettingsPage>(
            context, FamiliesPage::route, NavigationSettingsItems::families,
            [&context](const RouterState &state) {
                // One reading of the query feeds both the search event and the page, so the page
                // starts with the same filter its list was asked for.
                const ListQuery query = ListQuery::read(state);
                locator.get<SettingsFamiliesBloc>()->add(SearchFamiliesEvent(query.record()));
                locator.get<TaxesBloc>()->add(FetchTaxes());
                // The query is captured by value because the factory runs after this handler has
                // returned and its locals are gone. The context is held by reference, as it lives
                // on.
                return PageFactory([&context, query] {
                    return std::make_unique<FamiliesPage>(*locator.get<SettingsFamiliesBloc>(),
                                                          *locator.get<TaxesBloc>(), context.ui,
                                                          RoutePermission(context.vault), query);
                });
            }),
        FramedRoute::settings<SettingsPage>(
            context, TaxesPage::route, NavigationSettingsItems::taxes,
            [&context](const RouterState &state) {
                const ListQuery query = ListQuery::read(state);
                locator.get<SettingsTaxesBloc>()->add(SearchTaxesEvent(query.record()));
                // The catalog uses ParametersBloc but does not register it, so it has to be
                // registered elsewhere before this route is visited.
                locator.get<ParametersBloc>()->add(FetchParameters());
                return PageFactory([&context, query] {
                    return std::make_unique<TaxesPage>(*locator.get<SettingsTaxesBloc>(),
                                                       *locator.get<ParametersBloc>(), context.ui,
                                                       RoutePermission(context.vault), query);
                });
            }),
        FramedRoute::settings<SettingsPage>(
            context, WarehousesPage::route, NavigationSettingsItems::warehouses,
            [&context](const RouterState &state) {
                const ListQuery query = ListQuery::read(state);
                locator.get<SettingsWarehouseBloc>()->add(SearchWarehousesEvent(query.record()));
                // This page works on a single bloc, so one search event is all its visit sends.
                return PageFactory([&context, query] {
                    return std::make_unique<WarehousesPage>(*locator.get<SettingsWarehouseBloc>(),
                                                            context.ui,
                                                            RoutePermission(context.vault), query);
                });
            }),
    });
}
} // namespace

// Sets up the home pages and their blocs, then leaves the settings tabs to
// registerCatalogSettings. The two parts are not independent: the products route needs blocs that
// the settings part registers.
void registerCatalog(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // The prices file goes to the holder of the session that is current when
    // the import starts.
    PricesRangePage::PricesImport importPrices = [&context](QWidget *page) {
        // Only the products holder is named here; the other members of ImportHolders keep their
        // defaults.
        startImport(ImportKind::prices, page, context.ui,
                    ImportHolders{.products = locator.get<ProductsBloc>()});
    };
    features.addPerSession<FamiliesBloc>();
    features.addPerSession<PricesRangeBloc>(
        [&context] { return std::make_unique<PricesRangeBloc>(context.ui); });
    features.addPerSession<ProductsBloc>([&context] {
        // The callback makes the price ranges load again with an empty request. It looks the bloc
        // up when it runs, so neither bloc holds a reference to the other and the order of their
        // registration does not matter.
        return std::make_unique<ProductsBloc>(context.ui, [] {
            locator.get<PricesRangeBloc>()->add(SearchPricesRangeEvent(PricesRangeRequest{}));
        });
    });
    features.addRoutes({
        FramedRoute::home(context, ProductsPage::route, NavigationItems::products,
                          [&context](const RouterState &state) {
                              // Products have their own query type, not the ListQuery of the
                              // settings tabs; it is likewise read once for both the search and
                              // the page.
                              const ProductListQuery query = ProductListQuery::read(state);
                              // The filter's and the form's brands, units and families, the
                              // chips' families, and the form's taxes and warehouses.
                              locator.get<ParametersBloc>()->add(FetchParameters());
                              locator.get<FamiliesBloc>()->add(FetchFamilies());
                              // TaxesBloc and WarehousesBloc are registered only by the call at
                              // the end of this function. That is early enough, because this
                              // handler asks the locator for them during a visit, not while the
                              // routes are being added.
                              locator.get<TaxesBloc>()->add(FetchTaxes());
                              locator.get<WarehousesBloc>()->add(FetchWarehouses());
                              locator.get<ProductsBloc>()->add(SearchProductEvent(query.record()));
                              return PageFactory([&context, query] {
                                  return std::make_unique<ProductsPage>(
                                      context, *locator.get<ProductsBloc>(),
                                      *locator.get<FamiliesBloc>(), *locator.get<ParametersBloc>(),
                                      *locator.get<TaxesBloc>(), *locator.get<WarehousesBloc>(),
                                      query);
                              });
                          }),
        FramedRoute::home(context, PricesRangePage::route, NavigationItems::pricesRange,
                          [&context, importPrices](const RouterState &) {
                              // Every visit shows every range, whatever was searched before.
                              locator.get<PricesRangeBloc>()->add(
                                  SearchPricesRangeEvent(PricesRangeRequest{}));
                              // importPrices is copied into the handler and again into the
                              // factory, since the local variable is gone once registerCatalog
                              // returns.
                              return PageFactory([&context, importPrices] {
                                  return std::make_unique<PricesRangePage>(
                                      context, *locator.get<PricesRangeBloc>(), importPrices);
                              });
                          }),
    });
    // Leaving this call out would also break the products page, which would no longer find its tax
    // and warehouse blocs.
    registerCatalogSettings(features);
}
