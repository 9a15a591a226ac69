/*
 * Builds routers from the feature registry's rows; create is make followed by the first
 * navigation. The registry and the AppContext must be in the locator before make runs.
 */
#include "app/app_router.h"

#include "app/route_redirect.h"
#include "platform/registry/locator.h"
#include "ui/shared/navigation/router.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

std::vector<Route> AppRouter::routes() {
    return locator.get<FeatureRegistry>()->routes();
}

Router *AppRouter::create(QWidget *parent) {
    Router *router = make(parent);
    router->go(initialLocation());
    return router;
}

Router *AppRouter::make(QWidget *parent) {
    return new Router(routes(), &RouteRedirect::redirect,
                      FramedRoute::errorPage(*locator.get<AppContext>()), parent);
}
