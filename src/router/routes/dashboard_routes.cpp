/*
 * Shows the dashboard page at the root path; the table is built on first call.
 */
#include "router/routes/dashboard_routes.h"

#include "ui/pages/dashboard/dashboard_page.h"
#include "utilities/user_roles/route_paths.h"

const std::vector<Route> &DashboardRoutes::routes() {
    static const std::vector<Route> list = {Route::of<DashboardPage>(RoutePaths::root)};
    return list;
}
