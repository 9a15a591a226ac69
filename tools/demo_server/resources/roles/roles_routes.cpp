// The company's roles with the permissions each grants, and each user's role.
// A role's permissions are the program's own page routes and action keys
// (rights.json); the server refuses any other.
#include "resources/roles/roles_routes.h"

#include "contract/api_operations.h"
#include "contract/roles/roles_api.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "http/sessions.h"
#include "resources/shared/records.h"
#include "store/rows/role_row.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {
// Lists, creates, changes and deletes roles kept as rows of the "roles" table, and assigns them to
// users, whose rows in "users" hold just the role's id. Request names and permissions pass through
// the checking helpers before they reach the store, so a refusal leaves the table as it was.
// Answers go the other way, from rows through the model helpers. Because a user refers to a role
// by id, deletion first looks for holders, and a changed assignment ends the user's sessions.
const QString rolesTable = QStringLiteral("roles");
const QString usersTable = QStringLiteral("users");
constexpr int nameLength = 60;

AppRoleModel roleModel(const Store &store, const RoleRow &role) {
    const QString name = role.name();
    // The upper-case name is worked out on each read and not taken from the row: "Sales 1" gives
    // "SALES 1".
    return {int(role.id()), int(StoredRow(store.company()).id()), name, name.toUpper()};
}

QJsonObject roleRecord(const Store &store, const RoleRow &role) {
    return Records::written(roleModel(store, role));
}

// A permission with its number: its place in the program's list, from 1.
QList<AppRouteModel> routeModels(const QStringList &routes) {
    QList<AppRouteModel> list;
    // The number follows the position in the known list, not in `routes`: the third known
    // permission is 3 even when a role grants nothing else. A route missing from the known list
    // gets 0, as indexOf gives -1.
    for (const QString &route : routes)
        list.append({int(Rights::known().indexOf(route)) + 1, route});
    return list;
}

// The permissions sent, each known and once.
QStringList sentRoutes(const QList<AppRouteModel> &sent) {
    // Only the route text is read; the number sent with it is ignored. The first occurrence sets
    // the order, so A, B, A becomes A, B, and one unknown entry refuses the whole list.
    QStringList routes;
    for (const AppRouteModel &entry : sent) {
        if (!Rights::known().contains(entry.route))
            throw Refusal::badInput(QStringLiteral("There is no permission %1.").arg(entry.route));
        if (!routes.contains(entry.route))
            routes << entry.route;
    }
    return routes;
}

QString roleName(const QString &sent) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_ ]+$"));
    // Trimming comes before the checks, so outer blanks don't count towards the 60 and a name of
    // blanks alone is refused as empty. Blanks inside the name stay.
    const QString name = sent.trimmed();
    if (name.isEmpty() || name.size() > nameLength || !allowed.match(name).hasMatch())
        throw Refusal::badInput(
            QStringLiteral("A role's name has 1 to 60 letters, digits, blanks or underscores."));
    return name;
}
} // namespace

namespace roles {

RolesPermissionsStateModel rolesRoutes(const Resources &r, const Call &) {
    // The full known list goes out beside the roles, numbered the same way, so an entry has the
    // same number in both.
    RolesPermissionsStateModel answer{{}, routeModels(Rights::known())};
    for (const RoleRow role : r.store.rows(rolesTable))
        answer.rolesRoutes.append({roleModel(r.store, role), routeModels(role.routes())});
    return answer;
}

void create(const Resources &r, const Call &, const CreateRoleRoutesRequest &request) {
    const QString name = roleName(request.roleName);
    const QStringList routes = sentRoutes(request.routes);
    if (routes.isEmpty())
        throw Refusal::badInput(QStringLiteral("A role needs at least one permission."));
    for (const RoleRow role : r.store.rows(rolesTable)) {
        // Names that differ only in case count as the same: "sales" is refused when "Sales"
        // exists.
        if (role.name().compare(name, Qt::CaseInsensitive) == 0)
            throw Refusal::badInput(QStringLiteral("There is a role named %1 already.").arg(name));
    }
    r.store.insert(rolesTable, RoleRow::of(name, routes));
}

// The role's whole new list; its name stays.
void update(const Resources &r, const Call &, const UpdateRoleRoutesRequest &request) {
    QJsonObject role = r.store.row(rolesTable, request.role.id);
    role.insert(QStringLiteral("routes"), QJsonArray::fromStringList(sentRoutes(request.routes)));
    r.store.replace(rolesTable, role);
}

void remove(const Resources &r, const Call &, const DeleteRoleRoutesRequest &request) {
    const RoleRow role = r.store.row(rolesTable, request.id);
    for (const UserRow user : r.store.rows(usersTable)) {
        // A user without a role has an empty optional here, which equals no id and so never blocks
        // the removal.
        if (user.roleId() == request.id)
            throw Refusal(423, QStringLiteral("Users hold the role %1: give them another "
                                              "role first.")
                                   .arg(role.name()));
    }
    r.store.remove(rolesTable, request.id);
}

Reply usersRoles(const Resources &r, const Call &call) {
    const Records records(r.store);
    QJsonArray users;
    for (const UserRow user : r.store.rows(usersTable)) {
        const std::optional<qint64> roleId = user.roleId();
        // The role is null both for a user without one and for a user whose role id finds no row.
        const auto role = roleId ? r.store.find(rolesTable, *roleId) : std::nullopt;
        users.append(QJsonObject{
            {QStringLiteral("user"), Records::addressed(records.user(user), call.origin())},
            {QStringLiteral("role"),
             role ? QJsonValue(roleRecord(r.store, *role)) : QJsonValue::Null}});
    }
    QJsonArray roles;
    for (const RoleRow role : r.store.rows(rolesTable))
        roles.append(roleRecord(r.store, role));
    return Reply::json(
        QJsonObject{{QStringLiteral("usersRoles"), users}, {QStringLiteral("appRoles"), roles}});
}

void giveRole(const Resources &r, const Call &, const UserRoleRequest &request) {
    auto user = r.store.findUser(request.userId);
    if (!user)
        throw Refusal::notFound(QStringLiteral("There is no such user."));
    r.store.row(rolesTable, request.roleId); // refuses an unknown role
    // Compared before the insert below, after which the two ids would always be equal. Going from
    // role 2 to 2 keeps the sessions; from 2 to 3, or from none to 2, ends them.
    const bool changed = UserRow(*user).roleId() != request.roleId;
    user->insert(QStringLiteral("roleId"), request.roleId);
    r.store.replace(usersTable, *user);
    // The user signs in again under the new role.
    if (changed)
        r.sessions.endUser(UserRow(*user).userId());
}

} // namespace roles

void addRolesRoutes(Routes &routes) {
    routes.add(RolesApi::rolesRoutes, roles::rolesRoutes);
    routes.add(RolesApi::create, roles::create);
    routes.add(RolesApi::update, roles::update);
    routes.add(RolesApi::remove, roles::remove);
    // This handler builds its Reply itself, so it is added by verb and path, while the others have
    // their requests and answers converted by Routes::add.
    routes.add(api("GET /Roles/GetUsersRoles"), roles::usersRoles);
    routes.add(RolesApi::giveRole, roles::giveRole);
}
