/*
 * Holds the one route of the error table, tying the error path to ErrorPage.
 */
#include "app/routes/error_routes.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/shell/error_page.h"

const std::vector<Route> &ErrorRoutes::routes() {
    static const std::vector<Route> list = {Route::of<ErrorPage>(RoutePaths::error)};
    return list;
}
