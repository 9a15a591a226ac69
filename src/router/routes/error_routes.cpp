/*
 * Ties the error path to its page in a table built on first call.
 */
#include "router/routes/error_routes.h"

#include "ui/pages/error/error_page.h"
#include "utilities/user_roles/route_paths.h"

const std::vector<Route> &ErrorRoutes::routes() {
    static const std::vector<Route> list = {Route::of<ErrorPage>(RoutePaths::error)};
    return list;
}
