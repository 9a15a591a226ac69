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
// gathers them, and the whole list is imported with that request: an import
// is stored whole or not at all. Parts of an import given up are dropped an
// hour after they came.
namespace ImportParts {

// Keeps the request's rows when it is a part before the last: true, and
// there is nothing to import yet. A part out of range, more rows in all than
// Limits::maxImportTotalRows, or a fourth import kept open are refused.
bool keep(Store &store, const Call &call, const QString &kind);
// The rows to import now: the body's (a request without parts), or every
// part's, in order, at the last part. A part missing at the last, or more
// rows in all than Limits::maxImportTotalRows, are refused. It only reads.
QList<Fields> gather(const Store &store, const Call &call, const QString &kind);
// Drops the parts the last part gathered, as the import is stored.
void close(Store &store, const Call &call, const QString &kind);

} // namespace ImportParts
