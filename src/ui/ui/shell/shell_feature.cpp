#include "ui/shell/shell_feature.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/landing.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerShell(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addRoutes({
        Route::page(RoutePaths::error, FramedRoute::errorPage(context)),
        // "/home" (the welcome page's Continue) opens where a sign-in does: a
        // waiting draft's editor, else the user's first page that the program
        // has, never a page still to come.
        Route{RoutePaths::home,
              {},
              [&context](const RouterState &) {
                  return std::optional<QString>(Landing::location(context));
              }},
    });
}
