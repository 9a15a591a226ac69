/*
 * Adds one route, which opens the dashboard page at the root path.
 */
#include "ui/statistics/statistics_feature.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/shell/feature_registry.h"
#include "ui/statistics/dashboard_page.h"

void registerStatistics(FeatureRegistry &features) {
    features.addRoutes({Route::of<DashboardPage>(RoutePaths::root)});
}
