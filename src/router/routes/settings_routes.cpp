#include "router/routes/settings_routes.h"

const std::vector<Route> &SettingsRoutes::routes() {
    static const std::vector<Route> list = {};
    return list;
}
