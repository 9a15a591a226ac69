#pragma once

#include "contract/api_operations.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <span>

// "POST /clients/create": how the operation is named in api(), in the
// server's rights and in the messages below.
QString apiName(const ApiOperation &operation);

// The permissions of `operation.rights`, in their order.
QStringList apiRights(const ApiOperation &operation);

// What keeps the server from answering the operations `called` as the client
// calls them, one text per fault, in the order of `called`: a route it does
// not serve, or serves with another verb, argument or sign-in, and rights
// (`rights`: "VERB path" -> permissions, the server's rights.json) other than
// the row's. Empty when the two agree.
QStringList contractMismatches(std::span<const ApiOperation> called,
                               std::span<const ApiOperation> served,
                               const QHash<QString, QStringList> &rights);
