/*
 * Joins the five route tables into one list and makes the router from it, with the sign-in rule
 * and a builder for the error page.
 */
#include "app/app_router.h"

#include "app/route_redirect.h"
#include "app/routes/authentication_routes.h"
#include "app/routes/dashboard_routes.h"
#include "app/routes/error_routes.h"
#include "app/routes/home_routes.h"
#include "app/routes/settings_routes.h"
#include "ui/shared/navigation/router.h"
#include "ui/shell/error_page.h"

std::vector<Route> AppRouter::routes() {
    std::vector<Route> all;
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
    // The first navigation starts before the caller gets the router, and its redirect rule needs
    // AuthBloc in the registry by then.
    router->go(initialLocation());
    return router;
}
