#pragma once

#include "resources/routes.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Fields;

// The create, update and delete operations of one table, the way most
// resources have them ("<path>/create", "<path>/update", "<path>/delete"):
// create adds a row (406 when its unique field is taken), update replaces the
// row "id" (404 when there is none, 406 when the unique field is another
// row's), remove removes the row "id" unless something still uses it. Each
// answers nothing. (406 on a taken unique value is the duplicate the client
// reports.)
struct TableEditing {
    QString table;
    // The stored row from a request body, under the identifier `id`.
    std::function<QJsonObject(const Store &, const Fields &, qint64 id)> row;
    // The fields whose values no two rows share all at once (compared without
    // regard to case); none for a table that allows twins.
    QStringList uniqueKeys;
    // Why a row may not go, or nothing.
    std::function<std::optional<QString>(const Store &, qint64 id)> inUse;
    int inUseStatus = 409;
    // For a large table, the folded column (see TableShape) of the first
    // unique key, which narrows the rows compared.
    QString uniqueColumn = {};

    Reply create(const Resources &resources, const Call &call) const;
    Reply update(const Resources &resources, const Call &call) const;
    Reply remove(const Resources &resources, const Call &call) const;
};
