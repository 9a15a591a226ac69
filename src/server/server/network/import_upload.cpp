#include "server/network/import_upload.h"

#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_settings.h"

#include <QUuid>

namespace ImportUpload {

QList<QByteArray> parts(const QList<QByteArray> &rows, qsizetype maxRows, qsizetype maxBytes) {
    QList<QByteArray> made;
    QByteArray part = "[";
    qsizetype inPart = 0;
    for (const QByteArray &row : rows) {
        // A row larger than a part goes alone.
        if (inPart > 0 && (inPart == maxRows || part.size() + row.size() + 2 > maxBytes)) {
            made.append(part + ']');
            part = "[";
            inPart = 0;
        }
        if (inPart > 0)
            part += ',';
        part += row;
        ++inPart;
    }
    made.append(part + ']');
    return made;
}

QCoro::Task<> send(const ApiOperation &operation, QList<QByteArray> parts, ImportWatch watch) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (watch.partSent)
        watch.partSent(0, parts.size());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The operation is built before the co_await: GCC 12 destroys a braced
        // temporary inside a co_await expression twice.
        Operation part = apiCall(operation, {.body = parts.at(i)});
        // The last part makes the server import every row: it may take far
        // longer than an ordinary exchange. The others are only kept.
        if (i == parts.size() - 1)
            part.timeout = ServerSettings().importTimeout();
        if (parts.size() > 1)
            part.url = QStringLiteral("%1?importId=%2&part=%3&parts=%4")
                           .arg(part.url, id)
                           .arg(i + 1)
                           .arg(parts.size());
        try {
            co_await RequestPipeline::run<void>(std::move(part));
        } catch (...) {
            if (watch.failed)
                watch.failed();
            throw;
        }
        if (watch.partSent)
            watch.partSent(i + 1, parts.size());
    }
}

} // namespace ImportUpload
