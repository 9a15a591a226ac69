/*
 * Holds the one route of the dashboard table, which ties the root path to DashboardPage.
 */
#include "app/routes/dashboard_routes.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/statistics/dashboard_page.h"

const std::vector<Route> &DashboardRoutes::routes() {
    static const std::vector<Route> list = {Route::of<DashboardPage>(RoutePaths::root)};
    return list;
}
