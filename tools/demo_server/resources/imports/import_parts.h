#pragma once

#include "http/fields.h"

#include <QList>
#include <QString>

#include <optional>

class Call;
class Store;

// An import too large for one request is sent in parts, each on the import's
// own route with "?importId=ID&part=K&parts=N" (K from 1 to N). Every part but
// the last is kept under the import's id, the user and the route; the last
// gathers them, and the whole list is imported in that request's one
// transaction: an import is stored whole or not at all. Parts of an import
// given up are dropped an hour after they came.
namespace ImportParts {

// The rows to import now: the body's (a request without parts), or every
// part's, in order, at the last part; none when this part was kept for later.
// A part out of range, a part missing at the last, or more rows in all than
// Limits::maxImportTotalRows are refused.
std::optional<QList<Fields>> gather(Store &store, const Call &call, const QString &kind);

} // namespace ImportParts
