/*
 * Joins the route tables of the separate areas into one list and builds the router from it, with
 * the shared redirect rule and an error page maker.
 */
#include "router/app_router.h"

#include "router/route_redirect.h"
#include "router/router.h"
#include "router/routes/authentication_routes.h"
#include "router/routes/dashboard_routes.h"
#include "router/routes/error_routes.h"
#include "router/routes/home_routes.h"
#include "router/routes/settings_routes.h"
#include "ui/pages/error/error_page.h"

std::vector<Route> AppRouter::routes() {
    std::vector<Route> all;
    // Pointers avoid copying whole tables into the loop's list; each table is a static that
    // outlives it.
    for (const auto *table :
         {&AuthenticationRoutes::routes(), &DashboardRoutes::routes(), &ErrorRoutes::routes(),
          &HomeRoutes::routes(), &SettingsRoutes::routes()})
        all.insert(all.end(), table->begin(), table->end());
    return all;
}

Router *AppRouter::create(QWidget *parent) {
    auto *router = new Router(
        routes(), &RouteRedirect::redirect,
        [](const RouterState &) { return std::make_unique<ErrorPage>(); }, parent);
    router->go(initialLocation());
    return router;
}
