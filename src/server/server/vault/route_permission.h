#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class DatabaseService;

// The two questions asked of the signed-in user's grants: may this user open
// this page, and use this button or filter.
//
// The vault keeps only the permissions the program knows, in their fixed order
// (FeaturePages::permissions, which the features' declarations make), so the
// first granted page is the one that opens after sign-in. Checks compare texts
// exactly, case included, and read the vault at every call, so a change of the
// grants applies to the next check.
class RoutePermission {
public:
    // The checks read `vault`.
    explicit RoutePermission(const DatabaseService &vault)
        : _vault(&vault) {}

    // The page a signed-in user lands on: the first granted path the program
    // has a page for (`hasPage`), or "/" (the welcome page) when there is none.
    static QString landing(const QStringList &granted,
                           const std::function<bool(const QString &)> &hasPage);
    // The same for the stored user's grants.
    QString landing(const std::function<bool(const QString &)> &hasPage) const;

    // True when `role` is the stored user's role and the stored grants hold `route`.
    bool checkRoutePermission(const QString &role, const QString &route) const;
    // True when the stored grants hold `key` (an action key or a route path).
    bool checkActionPermission(const QString &key) const;

private:
    QVariantMap storedUser() const;

    const DatabaseService *_vault;
};
