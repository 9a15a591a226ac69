#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class Store;

// Who may call what: for each route that needs a sign-in ("GET /clients",
// "POST /orders/send/{id}"), the permissions of which the user's role must
// grant at least one; none for a route every signed-in user may call. The
// permissions are the program's own page routes and action keys, the ones its
// roles grant, so the server refuses (403) exactly what the program hides.
// The table is the data file rights.json, built into the server.
class Rights {
public:
    // Reads the built-in table; false (and `error`) when it is not one.
    bool load(QString *error);
    // Reads a table from its JSON text (the built-in one's, or a test's).
    bool read(const QByteArray &json, QString *error);

    // Checks the table against the server's signed-in routes: every route has
    // a rule, every rule a route, and each rule names known permissions only.
    bool covers(const QStringList &routes, QString *error) const;

    // Each signed-in route's permissions, by its name "VERB path".
    const QHash<QString, QStringList> &rules() const { return _routes; }
    // The permissions there are, in their order (the roles page offers them).
    const QStringList &permissions() const { return _permissions; }
    // The built-in table's permissions.
    static const QStringList &known();

    // Whether permissions `granted` let their holder call `route`.
    bool allows(const QString &route, const QStringList &granted) const;
    // Whether `granted` holds any of `wanted`.
    static bool holdsAny(const QStringList &granted, const QStringList &wanted);

    // What the role of the user `userId` grants; nothing for a user without a role.
    static QStringList grantedTo(const Store &store, const QString &userId);

private:
    QStringList _permissions;
    QHash<QString, QStringList> _routes;
};
