#include "router/routes/home_routes.h"

const std::vector<Route> &HomeRoutes::routes() {
    static const std::vector<Route> list = {
        // "/home" has no page of its own.
        Route::redirectTo(QStringLiteral("/home"), QStringLiteral("/home/dashboard")),
    };
    return list;
}
