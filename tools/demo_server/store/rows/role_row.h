#pragma once

#include "store/stored_row.h"

#include <QStringList>

// A role as stored ("roles"): its name and the permissions it grants (the
// program's page routes and action keys).
class RoleRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString name() const { return text("name"); }
    QStringList routes() const {
        QStringList routes;
        for (const QJsonValue &route : list("routes"))
            routes.append(route.toString());
        return routes;
    }

    // The row of a new role, without its identifier (the store gives one).
    static QJsonObject of(const QString &name, const QStringList &routes) {
        return {{QStringLiteral("name"), name},
                {QStringLiteral("routes"), QJsonArray::fromStringList(routes)}};
    }
};
