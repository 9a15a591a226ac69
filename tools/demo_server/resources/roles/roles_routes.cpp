// The company's roles with the permissions each grants, and each user's role.
// A role's permissions are the program's own page routes and action keys
// (rights.json); the server refuses any other.
#include "resources/roles/roles_routes.h"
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
const QString rolesTable = QStringLiteral("roles");
const QString usersTable = QStringLiteral("users");
constexpr int nameLength = 60;

QJsonObject roleRecord(const Store &store, const RoleRow &role) {
    const QString name = role.name();
    return {{QStringLiteral("id"), role.id()},
            {QStringLiteral("companyId"), StoredRow(store.company()).id()},
            {QStringLiteral("name"), name},
            {QStringLiteral("normalizedName"), name.toUpper()}};
}

// A permission with its number: its place in the program's list, from 1.
QJsonObject routeRecord(const QString &route) {
    return {{QStringLiteral("id"), Rights::known().indexOf(route) + 1},
            {QStringLiteral("route"), route}};
}

QJsonArray routeRecords(const QStringList &routes) {
    QJsonArray list;
    for (const QString &route : routes)
        list.append(routeRecord(route));
    return list;
}

// The permissions sent ("routes": [{"route": ...}]), each known and once.
QStringList sentRoutes(const Fields &body) {
    QStringList routes;
    for (const Fields &entry : body.objects("routes")) {
        const QString route = entry.filledText("route");
        if (!Rights::known().contains(route))
            throw Refusal::badInput(QStringLiteral("There is no permission %1.").arg(route));
        if (!routes.contains(route))
            routes << route;
    }
    return routes;
}

QString roleName(const QString &sent) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_ ]+$"));
    const QString name = sent.trimmed();
    if (name.isEmpty() || name.size() > nameLength || !allowed.match(name).hasMatch())
        throw Refusal::badInput(
            QStringLiteral("A role's name has 1 to 60 letters, digits, blanks or underscores."));
    return name;
}
} // namespace

namespace roles {

Reply rolesRoutes(const Resources &r, const Call &) {
    QJsonArray roles;
    for (const RoleRow role : r.store.rows(rolesTable))
        roles.append(QJsonObject{{QStringLiteral("role"), roleRecord(r.store, role)},
                                 {QStringLiteral("routes"), routeRecords(role.routes())}});
    return Reply::json(QJsonObject{{QStringLiteral("rolesRoutes"), roles},
                                   {QStringLiteral("appRoutes"), routeRecords(Rights::known())}});
}

Reply create(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const QString name = roleName(body.filledText("roleName"));
    const QStringList routes = sentRoutes(body);
    if (routes.isEmpty())
        throw Refusal::badInput(QStringLiteral("A role needs at least one permission."));
    for (const RoleRow role : r.store.rows(rolesTable)) {
        if (role.name().compare(name, Qt::CaseInsensitive) == 0)
            throw Refusal::badInput(QStringLiteral("There is a role named %1 already.").arg(name));
    }
    r.store.insert(rolesTable,
                   QJsonObject{{QStringLiteral("name"), name},
                               {QStringLiteral("routes"), QJsonArray::fromStringList(routes)}});
    return Reply::done();
}

// The role's whole new list; its name stays.
Reply update(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const qint64 id = Fields(body.object().value(QLatin1String("role")).toObject()).integer("id");
    QJsonObject role = r.store.row(rolesTable, id);
    role.insert(QStringLiteral("routes"), QJsonArray::fromStringList(sentRoutes(body)));
    r.store.replace(rolesTable, role);
    return Reply::done();
}

Reply remove(const Resources &r, const Call &call) {
    const qint64 id = call.fields().integer("id");
    const RoleRow role = r.store.row(rolesTable, id);
    for (const UserRow user : r.store.rows(usersTable)) {
        if (user.roleId() == id)
            throw Refusal(423, QStringLiteral("Users hold the role %1: give them another "
                                              "role first.")
                                   .arg(role.name()));
    }
    r.store.remove(rolesTable, id);
    return Reply::done();
}

Reply usersRoles(const Resources &r, const Call &call) {
    const Records records(r.store);
    QJsonArray users;
    for (const UserRow user : r.store.rows(usersTable)) {
        const std::optional<qint64> roleId = user.roleId();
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

Reply giveRole(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    auto user = r.store.findUser(body.filledText("userId"));
    if (!user)
        throw Refusal::notFound(QStringLiteral("There is no such user."));
    const qint64 roleId = body.integer("roleId");
    r.store.row(rolesTable, roleId); // refuses an unknown role
    const bool changed = UserRow(*user).roleId() != roleId;
    user->insert(QStringLiteral("roleId"), roleId);
    r.store.replace(usersTable, *user);
    // The user signs in again under the new role.
    if (changed)
        r.sessions.endUser(UserRow(*user).userId());
    return Reply::done();
}

} // namespace roles

void addRolesRoutes(Routes &routes) {
    routes.add(api("GET /Roles/GetRolesRoutes"), roles::rolesRoutes);
    routes.add(api("POST /Roles/CreateRoleRoutes"), roles::create);
    routes.add(api("POST /Roles/UpdateRoleRoutes"), roles::update);
    routes.add(api("POST /Roles/DeleteRoleRoutes"), roles::remove);
    routes.add(api("GET /Roles/GetUsersRoles"), roles::usersRoles);
    routes.add(api("POST /Roles/AddUserToRole"), roles::giveRole);
}
