/*
 * Reads a JSON table of permissions and routes and answers from it whether a user's granted
 * permissions allow a route. load() hands the built-in resource to read(), which fills the object;
 * covers() then compares the table with the server's real routes. grantedTo() takes the other
 * side, a user's permissions, from the store, and allows() brings the two together.
 */
#include "http/rights.h"

#include "store/rows/user_row.h"
#include "store/store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {
// A JSON list of texts, or nothing when it holds anything else.
std::optional<QStringList> texts(const QJsonValue &value) {
    // An empty array gives an empty list, not nothing: for a route that means no permission is
    // needed.
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}
} // namespace

bool Rights::load(QString *error) {
    QFile file(QStringLiteral(":/rights.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the table of rights is missing: %1").arg(file.errorString());
        return false;
    }
    return read(file.readAll(), error);
}

const QStringList &Rights::known() {
    // Built once, at the first call, and kept for the life of the process; if the table cannot be
    // loaded the list stays empty.
    static const QStringList permissions = [] {
        Rights rights;
        QString error;
        return rights.load(&error) ? rights.permissions() : QStringList();
    }();
    return permissions;
}

bool Rights::read(const QByteArray &json, QString *error) {
    // Text that is not JSON gives an empty object, which the check for "permissions" below then
    // refuses.
    const QJsonObject table = QJsonDocument::fromJson(json).object();
    const auto permissions = texts(table.value(QLatin1String("permissions")));
    if (!permissions || !table.value(QLatin1String("routes")).isObject()) {
        *error = QStringLiteral("the table of rights needs \"permissions\" and \"routes\"");
        return false;
    }
    _permissions = *permissions;
    _routes.clear();
    const QJsonObject routes = table.value(QLatin1String("routes")).toObject();
    for (auto it = routes.begin(); it != routes.end(); ++it) {
        const auto needed = texts(it.value());
        if (!needed) {
            *error = QStringLiteral("the rights of %1 are not a list of texts").arg(it.key());
            return false;
        }
        _routes.insert(it.key(), *needed);
    }
    return true;
}

bool Rights::covers(const QStringList &routes, QString *error) const {
    const QSet<QString> known(_permissions.cbegin(), _permissions.cend());
    for (const QString &route : routes) {
        if (!_routes.contains(route)) {
            *error = QStringLiteral("the table of rights has no rule for %1").arg(route);
            return false;
        }
    }
    // The first loop finds routes without a rule; this one finds rules without a route, such as
    // one left behind after a route was renamed, and misspelt permissions.
    for (auto it = _routes.cbegin(); it != _routes.cend(); ++it) {
        if (!routes.contains(it.key())) {
            *error =
                QStringLiteral("the table of rights names %1, which is no route").arg(it.key());
            return false;
        }
        for (const QString &permission : it.value()) {
            if (!known.contains(permission)) {
                *error = QStringLiteral("the rule for %1 names an unknown permission %2")
                             .arg(it.key(), permission);
                return false;
            }
        }
    }
    return true;
}

bool Rights::allows(const QString &route, const QStringList &granted) const {
    const auto it = _routes.constFind(route);
    // A route without a rule is nobody's: covers() keeps that from happening.
    if (it == _routes.cend())
        return false;
    // The empty list must be tested apart, since holdsAny() is false when nothing is wanted. With
    // a rule of two permissions, holding either one is enough.
    return it->isEmpty() || holdsAny(granted, *it);
}

bool Rights::holdsAny(const QStringList &granted, const QStringList &wanted) {
    return std::any_of(wanted.cbegin(), wanted.cend(), [&granted](const QString &permission) {
        return granted.contains(permission);
    });
}

// Each gap on the way from user to role to its "routes" list ends in an empty list, so an unknown
// user or a missing role still passes only the routes that need no permission.
QStringList Rights::grantedTo(const Store &store, const QString &userId) {
    const std::optional<UserRow> user = store.findUser(userId);
    if (!user || !user->roleId())
        return {};
    const auto role = store.find(QStringLiteral("roles"), *user->roleId());
    if (!role)
        return {};
    return texts(StoredRow(*role).value("routes")).value_or(QStringList());
}
