#pragma once

#include "contract/api_operation.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <span>

// "POST /clients/create": how the operation is named in api(), in the
// server's rights and in the messages below.
QString apiName(const ApiOperation &operation);

// The permissions of `operation.rights`, in their order.
QStringList apiRights(const ApiOperation &operation);

// What keeps the server from answering the operations of `table` as the
// client calls them, one text per fault, in the order of `table`: a row the
// server does not serve (`served`: the rows its handlers are bound to), or
// serves twice, and rights (`rights`: "VERB path" -> permissions, the server's
// rights.json) other than the row's; then each row it serves that is not in
// the table. Empty when the two agree. (The verb, path, argument and sign-in
// of a route are its row's own: the server binds its handlers to the rows.)
QStringList contractMismatches(std::span<const ApiOperation *const> table,
                               std::span<const ApiOperation *const> served,
                               const QHash<QString, QStringList> &rights);
