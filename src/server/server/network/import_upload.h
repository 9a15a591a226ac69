#pragma once

#include "contract/api_operation.h"
#include "platform/json/json_record.h"
#include "records/imports/import_watch.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>

#include <functional>

// An import's rows on their way to the server. Rows that fit in one part go
// in one request, a plain list as ever; more go in parts of at most
// `partRows` rows and `partBytes` bytes of JSON, named by one import id, their
// number and the number of parts ("?importId=ID&part=K&parts=N"), each sent
// once the server took the one before. The server keeps the parts and imports
// them all with the last, whole or not at all: a part refused fails the import.
// That last request (the only one of a short import) may take as long as the
// settings' import limit, far past an ordinary exchange's.
namespace ImportUpload {

// Who follows the import (records/imports/import_watch.h).
using ImportWatch = ::ImportWatch;

inline constexpr qsizetype partRows = 5000;
inline constexpr qsizetype partBytes = 1024 * 1024;

// The JSON lists that carry `rows` (each a JSON object), in order.
QList<QByteArray> parts(const QList<QByteArray> &rows, qsizetype maxRows = partRows,
                        qsizetype maxBytes = partBytes);

// Sends each of `parts` as the body of `operation`, a row of the shared table.
QCoro::Task<> send(const ApiOperation &operation, QList<QByteArray> parts, ImportWatch watch = {});

template <typename Row>
QCoro::Task<> sendRows(const ApiOperation &operation, const QList<Row> &rows,
                       ImportWatch watch = {}) {
    QList<QByteArray> encoded;
    encoded.reserve(rows.size());
    for (const Row &row : rows)
        encoded.append(Json::encode(row));
    return send(operation, parts(encoded), std::move(watch));
}

} // namespace ImportUpload
