/*
 * Builds the home area's table: a redirect from the bare home path, and the clients page inside
 * the home frame. The clients row reads the list query once and uses it twice, for the search
 * event and for the page, so both start from the same values.
 */
#include "router/routes/home_routes.h"

#include "domain/blocs/clients/clients_bloc.h"
#include "domain/blocs/sellers/sellers_bloc.h"
#include "locators/locator.h"
#include "router/routes/framed_route.h"
#include "router/routes/list_query.h"
#include "ui/pages/home/clients/clients_page.h"
#include "utilities/user_roles/route_paths.h"

const std::vector<Route> &HomeRoutes::routes() {
    static const std::vector<Route> list = {
        // "/home" has no page of its own.
        Route::redirectTo(RoutePaths::home, RoutePaths::dashboard),
        FramedRoute::home(ClientsPage::route, NavigationItems::clients,
                          [](const RouterState &state) {
                              const ListQuery query = ListQuery::read(state);
                              locator.get<ClientsBloc>()->add(SearchClientEvent(query.record()));
                              // The client form's seller pickers read this list.
                              locator.get<SellersBloc>()->add(FetchSellers());
                              // The query is captured by copy because the maker is called after
                              // this function has returned, when the local one is gone.
                              return PageFactory([query] {
                                  return std::make_unique<ClientsPage>(
                                      query.page, query.orderBy, query.orderType, query.query);
                              });
                          }),
    };
    return list;
}
