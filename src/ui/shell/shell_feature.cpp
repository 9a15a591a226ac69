#include "ui/shell/shell_feature.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/shell/error_page.h"
#include "ui/shell/feature_registry.h"

void registerShell(FeatureRegistry &features) {
    features.addRoutes({
        Route::of<ErrorPage>(RoutePaths::error),
        Route::redirectTo(RoutePaths::home, RoutePaths::dashboard),
    });
}
