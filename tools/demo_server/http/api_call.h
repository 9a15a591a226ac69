#pragma once

#include "http/fields.h"
#include "platform/json/json_record.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariant>

#include <functional>
#include <optional>

class ReceivedRequest;

// One request as a handler sees it: the identifier at the end of its path, the
// signed-in user, the list query and the JSON body.
class Call {
public:
    // What a request worked out once, by name, for all of its runs.
    using Memo = QHash<QString, QVariant>;

    Call(const ReceivedRequest &request, std::optional<qint64> pathId, QString userId,
         QStringList granted, QString address, Memo *memo = nullptr);

    // The identifier of a route that ends in "/{id}".
    qint64 pathId() const { return _pathId.value_or(0); }
    // The signed-in user's identifier; empty on the routes that need no sign-in.
    const QString &userId() const { return _userId; }
    // What the signed-in user's role grants (page routes and action keys).
    const QStringList &granted() const { return _granted; }
    // The address the request came from, as a text: the client's, also
    // behind a trusted proxy.
    const QString &address() const { return _address; }
    const QUrlQuery &query() const { return _query; }
    // Where the request was sent: "http://127.0.0.1:PORT".
    const QString &origin() const { return _origin; }
    // The request's "Accept-Language" header; empty when it has none.
    const QByteArray &acceptLanguage() const { return _acceptLanguage; }
    // The request's "Idempotency-Key" header (RequestKeys); empty when it has none.
    const QByteArray &requestKey() const { return _requestKey; }

    // The body as JSON text; text that is not JSON fails with JsonError (422).
    JsonNode json() const;
    // The body as a JSON object; malformed JSON or another JSON value is refused (422).
    Fields fields() const;
    // The body as a JSON array of objects (an import's rows), at most
    // Limits::maxImportRows of them; anything else is refused (422).
    QList<Fields> rows() const;

    // The value of `compute`, worked out on the request's first run only and
    // kept under `key`. A request that writes runs again on the writer from
    // the start (see ApiServer): slow work that the database does not change
    // (a password's hash) is done once, beside the other requests, and not
    // again while every write waits.
    QVariant remembered(const QString &key, const std::function<QVariant()> &compute) const;

private:
    QByteArray _body;
    QUrlQuery _query;
    QString _origin;
    QByteArray _acceptLanguage;
    QByteArray _requestKey;
    std::optional<qint64> _pathId;
    QString _userId;
    QStringList _granted;
    QString _address;
    Memo *_memo;
};
