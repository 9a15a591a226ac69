#include "server/network/import_upload.h"

#include "server/network/request_pipeline.h"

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

QCoro::Task<> send(Operation operation, QList<QByteArray> parts) {
    if (parts.size() == 1) {
        operation.body = parts.first();
        co_await RequestPipeline::run<void>(std::move(operation));
        co_return;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString endpoint = operation.url;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        Operation part = operation;
        part.url = QStringLiteral("%1?importId=%2&part=%3&parts=%4")
                       .arg(endpoint, id)
                       .arg(i + 1)
                       .arg(parts.size());
        part.body = parts.at(i);
        co_await RequestPipeline::run<void>(std::move(part));
    }
}

} // namespace ImportUpload
