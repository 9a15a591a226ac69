/*
 * Answers permission questions from the stored user's roleRoutes list, which holds route paths and
 * action keys together. The checks and the member landing fetch the user information from the
 * vault, while the static landing works on the list it is given.
 */
#include "server/vault/route_permission.h"

#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"

namespace {
QStringList storedGrants(const QVariantMap &userInformation) {
    return userInformation.value(QStringLiteral("roleRoutes")).toStringList();
}
} // namespace

QString RoutePermission::landing(const QStringList &granted,
                                 const std::function<bool(const QString &)> &hasPage) {
    // The granted routes come before the action keys, which are no paths.
    for (const QString &entry : granted) {
        if (entry.startsWith(u'/') && (!hasPage || hasPage(entry)))
            return entry;
    }
    return RoutePaths::root;
}

QString RoutePermission::landing(const std::function<bool(const QString &)> &hasPage) const {
    return landing(storedGrants(storedUser()), hasPage);
}

bool RoutePermission::checkRoutePermission(const QString &role, const QString &route) const {
    const QVariantMap user = storedUser();
    const QVariant storedRole = user.value(QStringLiteral("role"));
    // A missing role converts to an empty text, so without isValid an empty `role` would match a
    // user who has none stored.
    return storedRole.isValid() && storedRole.toString() == role &&
           storedGrants(user).contains(route);
}

bool RoutePermission::checkActionPermission(const QString &key) const {
    return storedGrants(storedUser()).contains(key);
}

QVariantMap RoutePermission::storedUser() const {
    return _vault->getUserInformation();
}
