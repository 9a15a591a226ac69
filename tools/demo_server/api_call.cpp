/*
 * Holds what a route handler needs from one HTTP request: the body, the query, the origin, the id
 * from the path and who is asking. The body is kept as bytes and parsed only when a handler asks
 * for it as one object or as a list of rows. Bad input is thrown as a Refusal, which the server
 * turns into the reply.
 */
#include "api_call.h"

#include "refusal.h"

#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

// The origin keeps the scheme, host and port, with no final "/", so a path that starts with "/"
// can be appended to it directly.
Call::Call(const QHttpServerRequest &request, std::optional<qint64> pathId, QString userId,
           QStringList granted, QString address)
    : _body(request.body())
    , _query(request.query())
    , _origin(request.url()
                  .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                            QUrl::RemoveUserInfo)
                  .toString())
    , _pathId(pathId)
    , _userId(std::move(userId))
    , _granted(std::move(granted))
    , _address(std::move(address)) {
}

// Parses the body anew at each call, so a handler that reads several fields keeps the result.
Fields Call::fields() const {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(_body, &error);
    if (error.error != QJsonParseError::NoError)
        throw Refusal::badInput(
            QStringLiteral("The body is not JSON: %1.").arg(error.errorString()));
    if (!document.isObject())
        throw Refusal::badInput(QStringLiteral("The body must be a JSON object."));
    return Fields(document.object());
}

QList<Fields> Call::rows() const {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(_body, &error);
    if (error.error != QJsonParseError::NoError)
        throw Refusal::badInput(
            QStringLiteral("The body is not JSON: %1.").arg(error.errorString()));
    if (!document.isArray() || document.array().isEmpty())
        throw Refusal::badInput(QStringLiteral("The body must be a non-empty JSON array."));
    QList<Fields> rows;
    for (const QJsonValue &row : document.array()) {
        // One bad row refuses the whole body; the caller never gets part of the list.
        if (!row.isObject())
            throw Refusal::badInput(QStringLiteral("Each row must be a JSON object."));
        rows.append(Fields(row.toObject()));
    }
    return rows;
}
