#include "ui/catalog/catalog_feature.h"

#include "domain/catalog/families_bloc.h"
#include "domain/catalog/prices_range_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/registry/locator.h"
#include "ui/catalog/products_page.h"
#include "ui/shared/navigation/product_list_query.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerCatalog(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addPerSession<FamiliesBloc>();
    features.addPerSession<PricesRangeBloc>(
        [&context] { return std::make_unique<PricesRangeBloc>(context.ui); });
    features.addPerSession<ProductsBloc>([&context] {
        return std::make_unique<ProductsBloc>(context.ui, [] {
            locator.get<PricesRangeBloc>()->add(SearchPricesRangeEvent(PricesRangeRequest{}));
        });
    });
    features.addRoutes({
        FramedRoute::home(context, ProductsPage::route, NavigationItems::products,
                          [&context](const RouterState &state) {
                              const ProductListQuery query = ProductListQuery::read(state);
                              // The filter's brands, units and families, and the chips' families.
                              locator.get<ParametersBloc>()->add(FetchParameters());
                              locator.get<FamiliesBloc>()->add(FetchFamilies());
                              locator.get<ProductsBloc>()->add(SearchProductEvent(query.record()));
                              return PageFactory([&context, query] {
                                  return std::make_unique<ProductsPage>(
                                      context, *locator.get<ProductsBloc>(),
                                      *locator.get<FamiliesBloc>(), *locator.get<ParametersBloc>(),
                                      query);
                              });
                          }),
    });
}
