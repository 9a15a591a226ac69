/*
 * Adds two routes: the error page, built with the registry's context, and the home path redirected
 * to the dashboard path.
 */
#include "ui/shell/shell_feature.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerShell(FeatureRegistry &features) {
    features.addRoutes({
        Route::page(RoutePaths::error, FramedRoute::errorPage(features.context())),
        Route::redirectTo(RoutePaths::home, RoutePaths::dashboard),
    });
}
