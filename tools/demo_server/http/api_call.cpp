/*
 * Copies what a handler needs out of a received request and parses the body only when asked. A
 * body of the wrong shape ends the handler with an exception, which ApiServer::checkedRun turns
 * into the answer. outside() ends it too when a value is not yet in the memo; the memo outlives
 * the run, so the next run gets past that point.
 */
#include "http/api_call.h"

#include "contract/shared/limits.h"
#include "http/received_request.h"
#include "http/refusal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

Call::Call(const ReceivedRequest &request, std::optional<qint64> pathId, QString userId,
           QStringList granted, QString address, Memo *memo, QString claimedAddress)
    : _body(request.body())
    , _query(request.query())
    , _origin(request.url()
                  .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                            QUrl::RemoveUserInfo)
                  .toString())
    , _acceptLanguage(request.value("Accept-Language").left(200))
    , _requestKey(request.value("Idempotency-Key").left(200))
    , _pathId(pathId)
    , _userId(std::move(userId))
    , _granted(std::move(granted))
    , _address(std::move(address))
    , _claimedAddress(std::move(claimedAddress))
    , _memo(memo) {
}

// The Deferred must leave the handler uncaught for ApiServer::run to roll back and hand the work
// on; a catch (...) around this call would swallow it.
QVariant Call::outside(SlowWork kind, const QString &key, std::function<QVariant()> work,
                       const QStringList &names) const {
    // Without a server's runs (a handler called alone) there is nothing to hand it to.
    if (!_memo)
        return work();
    // Filled by ApiServer::doSlowWork before it runs the request again.
    if (const auto it = _memo->constFind(key); it != _memo->cend())
        return *it;
    // The prefixes keep the kinds of name apart: user 7 queues as "user 7", after the address.
    QStringList whom{QStringLiteral("address ") + _address};
    if (!_userId.isEmpty())
        whom.append(QStringLiteral("user ") + _userId);
    throw Deferred{kind, key, std::move(work), whom + names};
}

JsonNode Call::json() const {
    return Json::parse(_body);
}

Fields Call::fields() const {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(_body, &error);
    if (error.error != QJsonParseError::NoError)
        throw Refusal::badInput(
            QStringLiteral("The body is not JSON: %1.").arg(error.errorString()));
    if (!document.isObject())
        throw Refusal::badInput(QStringLiteral("The body must be a JSON object."));
    // An empty object passes; a required field it lacks is refused when the handler reads it.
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
    // Checked before any row is converted, and the list is refused whole, never cut short.
    if (document.array().size() > Limits::maxImportRows)
        throw Refusal::badInput(QStringLiteral("A list may hold at most %1 rows; send it in parts.")
                                    .arg(Limits::maxImportRows));
    QList<Fields> rows;
    for (const QJsonValue &row : document.array()) {
        // One bad row refuses the whole list, so a handler never sees part of it.
        if (!row.isObject())
            throw Refusal::badInput(QStringLiteral("Each row must be a JSON object."));
        rows.append(Fields(row.toObject()));
    }
    return rows;
}
