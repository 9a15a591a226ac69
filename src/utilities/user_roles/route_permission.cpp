/*
 * Holds the full list of permissions the program knows and answers whether the stored user has
 * one. Page routes and action keys are plain strings in one shared list, so both kinds are
 * granted, filtered and checked alike. filterGranted reduces a list of grants to the known ones,
 * while the two checks look in the "roleRoutes" of the user information from the database service.
 */
#include "utilities/user_roles/route_permission.h"

#include "data/services/database/database_service.h"

#include <QSet>

namespace {
// With no stored user or no such entry the value converts to an empty list, so every check against
// it fails.
QStringList storedGrants(const QVariantMap &userInformation) {
    return userInformation.value(QStringLiteral("roleRoutes")).toStringList();
}
} // namespace

const QStringList &RoutePermission::homeRoutes() {
    static const QStringList routes{
        QStringLiteral("/home/dashboard"),   QStringLiteral("/home/clients"),
        QStringLiteral("/home/products"),    QStringLiteral("/home/pricesrange"),
        QStringLiteral("/home/orders"),      QStringLiteral("/home/invoices"),
        QStringLiteral("/home/creditnotes"), QStringLiteral("/home/drawerbalance"),
        QStringLiteral("/home/chefview"),
    };
    return routes;
}

const QStringList &RoutePermission::documentRoutes() {
    static const QStringList routes{
        QStringLiteral("/home/orders/create"),    QStringLiteral("/home/orders/edit"),
        QStringLiteral("/home/orders/view"),      QStringLiteral("/home/invoices/create"),
        QStringLiteral("/home/invoices/view"),    QStringLiteral("/home/creditnotes/create"),
        QStringLiteral("/home/creditnotes/view"),
    };
    return routes;
}

const QStringList &RoutePermission::settingsRoutes() {
    static const QStringList routes{
        QStringLiteral("/settings"),
        QStringLiteral("/settings/families"),
        QStringLiteral("/settings/taxes"),
        QStringLiteral("/settings/sellers"),
        QStringLiteral("/settings/parameters"),
        QStringLiteral("/settings/warehouses"),
        QStringLiteral("/settings/user"),
        QStringLiteral("/settings/company"),
        QStringLiteral("/settings/templates"),
        QStringLiteral("/settings/rolespermissions"),
        QStringLiteral("/settings/usersroles"),
        QStringLiteral("/settings/usersactivation"),
        QStringLiteral("/settings/usersupdate"),
    };
    return routes;
}

const QStringList &RoutePermission::actionKeys() {
    // Module, then its actions in order.
    static const QStringList keys = [] {
        // Each row expands to one key per action: "sellers" with create, edit and delete gives
        // "Action/sellers/create", "Action/sellers/edit" and "Action/sellers/delete". A button's
        // key must match this spelling exactly, and a new action has to be added here or
        // filterGranted drops its grant.
        const std::pair<const char *, QStringList> modules[] = {
            {"dashboard", {"userFilter"}},
            {"clients", {"create", "edit", "view", "delete", "order", "invoice"}},
            {"products", {"create", "filter", "edit", "view", "delete", "order", "invoice"}},
            {"orders", {"delete"}},
            {"invoices", {"cancel"}},
            {"creditnotes", {"cancel"}},
            {"drawerbalance", {"userFilter", "documentFilter", "pdfExport", "excelExport"}},
            {"families", {"create", "edit", "delete", "productTaxes"}},
            {"taxes", {"create", "edit", "delete"}},
            {"sellers", {"create", "edit", "delete"}},
            {"parameters", {"create", "edit", "delete"}},
            {"warehouses", {"create", "edit", "delete"}},
            {"templates", {"create", "view", "delete"}},
            {"roles", {"create", "edit", "delete"}},
            {"rolesUsers", {"edit"}},
        };
        QStringList all;
        for (const auto &[module, actions] : modules) {
            for (const QString &action : actions)
                all.append(QStringLiteral("Action/%1/%2").arg(QLatin1String(module), action));
        }
        return all;
    }();
    return keys;
}

const QStringList &RoutePermission::knownPermissions() {
    // Joined once, at the first call. The order, home, document and settings routes and then
    // action keys, is also the order of filterGranted's result.
    static const QStringList all =
        homeRoutes() + documentRoutes() + settingsRoutes() + actionKeys();
    return all;
}

// Walks the known list and not the granted one, so the result has a fixed order, no duplicates and
// nothing unknown. Granted "Action/sellers/edit", "/home/orders", "/home/orders" and "/other" give
// "/home/orders", "Action/sellers/edit".
QStringList RoutePermission::filterGranted(const QStringList &granted) {
    // A set, so that each known permission costs one hash lookup and not a scan of the grants.
    const QSet<QString> grantedSet(granted.cbegin(), granted.cend());
    QStringList kept;
    for (const QString &permission : knownPermissions()) {
        if (grantedSet.contains(permission))
            kept.append(permission);
    }
    return kept;
}

// The route must be granted by its exact string: "/home/orders" does not cover
// "/home/orders/edit", which needs its own grant. The user information is asked for again at each
// call, so nothing is remembered here between checks.
bool RoutePermission::checkRoutePermission(const QString &role, const QString &route) const {
    const QVariantMap user = DatabaseService().getUserInformation();
    const QVariant storedRole = user.value(QStringLiteral("role"));
    // A missing role would convert to an empty string and equal an empty role argument, so
    // isValid() is tested first.
    return storedRole.isValid() && storedRole.toString() == role &&
           storedGrants(user).contains(route);
}

// Unlike the route check, this compares no role: the key being among the stored grants is enough.
bool RoutePermission::checkActionPermission(const QString &key) const {
    return storedGrants(DatabaseService().getUserInformation()).contains(key);
}
