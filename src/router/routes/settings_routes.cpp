/*
 * Builds the settings area's table, with the sellers page in the settings frame. One reading of
 * the list query feeds both the search event and the page, which keeps them in step.
 */
#include "router/routes/settings_routes.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "locators/locator.h"
#include "router/routes/framed_route.h"
#include "router/routes/list_query.h"
#include "ui/pages/settings/sellers/sellers_page.h"
#include "ui/pages/settings/settings_page.h"

const std::vector<Route> &SettingsRoutes::routes() {
    static const std::vector<Route> list = {
        FramedRoute::settings<SettingsPage>(
            SellersPage::route, NavigationSettingsItems::sellers,
            [](const RouterState &state) {
                const ListQuery query = ListQuery::read(state);
                locator.get<SettingsSellersBloc>()->add(SearchSellersEvent(query.record()));
                // Copy the query here: a reference would dangle once the outer function returns.
                return PageFactory([query] {
                    return std::make_unique<SellersPage>(query.page, query.orderBy, query.orderType,
                                                         query.query);
                });
            }),
    };
    return list;
}
