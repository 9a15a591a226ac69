#include "router/routes/error_routes.h"

#include "ui/pages/error/error_page.h"

const std::vector<Route> &ErrorRoutes::routes() {
    static const std::vector<Route> list = {Route::of<ErrorPage>(QStringLiteral("/error"))};
    return list;
}
