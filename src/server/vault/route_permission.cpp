/*
 * Defines the permission vocabulary as four ordered lists, joins them, and cuts a list of grants
 * down to it. The order matters throughout: filterGranted puts its result in the joined order, and
 * landing takes the first usable path from such a list. The two checks and the member landing read
 * the stored user from the vault instead.
 */
#include "server/vault/route_permission.h"

#include "records/shared/permissions/action_keys.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"

#include <QSet>

namespace {
// A user without this entry gives an empty list, so both checks answer false and landing falls
// back to the root.
QStringList storedGrants(const QVariantMap &userInformation) {
    return userInformation.value(QStringLiteral("roleRoutes")).toStringList();
}
} // namespace

// The order here ranks the landing pages: once filtered, grants of orders and clients put clients
// first, so that page opens if the program has it.
const QStringList &RoutePermission::homeRoutes() {
    using namespace RoutePaths;
    static const QStringList routes{dashboard, clients,     products,      pricesRange, orders,
                                    invoices,  creditNotes, drawerBalance, chefView};
    return routes;
}

QString RoutePermission::landing(const QStringList &granted,
                                 const std::function<bool(const QString &)> &hasPage) {
    // The granted routes come before the action keys, which are no paths.
    for (const QString &entry : granted) {
        // An empty hasPage accepts every path; calling it without the test would throw
        // std::bad_function_call.
        if (entry.startsWith(u'/') && (!hasPage || hasPage(entry)))
            return entry;
    }
    return RoutePaths::root;
}

QString RoutePermission::landing(const std::function<bool(const QString &)> &hasPage) const {
    return landing(storedGrants(storedUser()), hasPage);
}

// These follow the home routes in the joined list, so in filtered grants one of them is the
// landing page only when no home route qualifies.
const QStringList &RoutePermission::documentRoutes() {
    using namespace RoutePaths;
    static const QStringList routes{createOrder, editOrder,        viewOrder,     createInvoice,
                                    viewInvoice, createCreditNote, viewCreditNote};
    return routes;
}

const QStringList &RoutePermission::settingsRoutes() {
    using namespace RoutePaths;
    static const QStringList routes{
        settings,    families, taxes,     sellers,          parameters, warehouses,
        user,        company,  templates, rolesPermissions, usersRoles, usersActivation,
        usersUpdate,
    };
    return routes;
}

// The trailing underscore in delete_ is there because delete is a C++ keyword.
const QStringList &RoutePermission::actionKeys() {
    using namespace ActionKeys;
    // Module, then its actions in order.
    static const QStringList keys{
        Dashboard::userFilter,
        Clients::create,
        Clients::edit,
        Clients::view,
        Clients::delete_,
        Clients::order,
        Clients::invoice,
        Products::create,
        Products::filter,
        Products::edit,
        Products::view,
        Products::delete_,
        Products::order,
        Products::invoice,
        Orders::delete_,
        Invoices::cancel,
        CreditNotes::cancel,
        DrawerBalance::userFilter,
        DrawerBalance::documentFilter,
        DrawerBalance::pdfExport,
        DrawerBalance::excelExport,
        Families::create,
        Families::edit,
        Families::delete_,
        Families::productTaxes,
        Taxes::create,
        Taxes::edit,
        Taxes::delete_,
        Sellers::create,
        Sellers::edit,
        Sellers::delete_,
        Parameters::create,
        Parameters::edit,
        Parameters::delete_,
        Warehouses::create,
        Warehouses::edit,
        Warehouses::delete_,
        Templates::create,
        Templates::view,
        Templates::delete_,
        Roles::create,
        Roles::edit,
        Roles::delete_,
        RolesUsers::edit,
    };
    return keys;
}

const QStringList &RoutePermission::knownPermissions() {
    // Keep the action keys last, behind every path. A new permission has to join one of these four
    // lists, or filterGranted drops it even when it was granted.
    static const QStringList all =
        homeRoutes() + documentRoutes() + settingsRoutes() + actionKeys();
    return all;
}

QStringList RoutePermission::filterGranted(const QStringList &granted) {
    const QSet<QString> grantedSet(granted.cbegin(), granted.cend());
    QStringList kept;
    // Walking the known list instead of `granted` gives the fixed order and removes repeats and
    // unknown entries: clients, an unknown key, dashboard, clients becomes dashboard, clients.
    for (const QString &permission : knownPermissions()) {
        if (grantedSet.contains(permission))
            kept.append(permission);
    }
    return kept;
}

bool RoutePermission::checkRoutePermission(const QString &role, const QString &route) const {
    // Read once, so that the role and the grants are compared within the same copy of the user.
    const QVariantMap user = storedUser();
    const QVariant storedRole = user.value(QStringLiteral("role"));
    // Without isValid, an empty `role` would equal the empty text of a role that is not stored.
    return storedRole.isValid() && storedRole.toString() == role &&
           storedGrants(user).contains(route);
}

bool RoutePermission::checkActionPermission(const QString &key) const {
    return storedGrants(storedUser()).contains(key);
}

QVariantMap RoutePermission::storedUser() const {
    return _vault->getUserInformation();
}
