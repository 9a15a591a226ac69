#include "ui/shell/app_routes.h"

#include "server/vault/route_permission.h"

namespace {
QMap<int, QString> numbered(const QStringList &routes) {
    QMap<int, QString> map;
    for (int i = 0; i < routes.size(); ++i)
        map.insert(i, routes.at(i));
    return map;
}
} // namespace

// The rail and the tabs list their pages in the order of the permission list.
const QMap<int, QString> &AppRoutes::homeEnumToRoute() {
    static const QMap<int, QString> map = numbered(RoutePermission::homeRoutes());
    return map;
}

const QMap<int, QString> &AppRoutes::settingsEnumToRoute() {
    static const QMap<int, QString> map = numbered(RoutePermission::settingsRoutes());
    return map;
}
