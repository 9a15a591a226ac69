/*
 * Sorts permission strings into action keys and page routes, and picks the actions a role can be
 * offered. isAction() makes the distinction for all the other functions, which copy matches into
 * new lists and keep the input order.
 */
#include "records/roles/role_modules.h"

#include <algorithm>

namespace RoleModules {
bool isAction(const QString &route) {
    return route.startsWith(QLatin1String("Action"));
}

// Works in two passes: first the words that the role's permissions contain, then the actions that
// contain one of those words. With the words "orders" and "parameters", a role holding
// "/home/orders" keeps only "orders" and is offered "Action/orders/delete".
QList<AppRouteModel> offeredActions(const QStringList &words,
                                    const QList<AppRouteModel> &roleRoutes,
                                    const QList<AppRouteModel> &appRoutes) {
    QStringList held;
    for (const QString &word : words) {
        const bool named =
            std::any_of(roleRoutes.begin(), roleRoutes.end(), [&word](const AppRouteModel &r) {
                return r.route.contains(word, Qt::CaseSensitive);
            });
        if (named)
            held.append(word);
    }
    QList<AppRouteModel> offered;
    for (const AppRouteModel &candidate : appRoutes) {
        if (!isAction(candidate.route))
            continue;
        // Stops at the first matching word, so an entry matching several is added once; when no
        // word is held, nothing is offered.
        if (std::any_of(held.begin(), held.end(), [&candidate](const QString &word) {
                return candidate.route.contains(word, Qt::CaseSensitive);
            }))
            offered.append(candidate);
    }
    return offered;
}

QList<AppRouteModel> pages(const QList<AppRouteModel> &routes) {
    QList<AppRouteModel> found;
    std::copy_if(routes.begin(), routes.end(), std::back_inserter(found),
                 [](const AppRouteModel &r) { return !isAction(r.route); });
    return found;
}

QList<AppRouteModel> actions(const QList<AppRouteModel> &routes) {
    QList<AppRouteModel> found;
    std::copy_if(routes.begin(), routes.end(), std::back_inserter(found),
                 [](const AppRouteModel &r) { return isAction(r.route); });
    return found;
}
} // namespace RoleModules
