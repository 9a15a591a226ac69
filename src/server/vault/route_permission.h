#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class DatabaseService;

// The permissions the program knows, and the two questions asked of the signed-in
// user's grants: may this user open this page, and use this button or filter.
//
// The fixed list below is the whole vocabulary: the server may grant more, but
// only what is listed here is kept (in the vault's "roleRoutes", in this order),
// and its order decides the page that opens after sign-in and the order of the
// navigation rail. Checks compare texts exactly, case included, and read the
// vault at every call, so a change of the grants applies to the next check.
class RoutePermission {
public:
    // The checks read `vault`.
    explicit RoutePermission(const DatabaseService &vault)
        : _vault(&vault) {}

    static const QStringList &homeRoutes();     // 9 pages of the home layout
    static const QStringList &documentRoutes(); // 7 document editors and viewers
    static const QStringList &settingsRoutes(); // 13 settings pages
    static const QStringList &actionKeys();     // 44 "Action/<module>/<action>" keys
    // All 73, in the order of the four groups above.
    static const QStringList &knownPermissions();

    // The known permissions that `granted` contains, in the fixed order, each once.
    static QStringList filterGranted(const QStringList &granted);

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
