/*
 * A create request that carries a key is run at most once while that key is kept. The key is
 * checked first, then looked up with its user and route; a match returns the identifier kept
 * there, and otherwise `create` runs and its result is recorded for the next attempt. No
 * transaction is opened here, so the caller's must span the whole call for the document and its
 * key to be kept together.
 */
#include "store/request_keys.h"

#include "http/api_call.h"
#include "http/refusal.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>

#include <cctype>

namespace RequestKeys {

namespace {
bool isWellFormed(const QByteArray &key) {
    if (key.isEmpty() || key.size() > longestKey)
        return false;
    for (const char c : key) {
        // The cast matters: std::isalnum is undefined for a negative char, which a byte above 127
        // can be.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-'))
            return false;
    }
    return true;
}

// The body as its fields read, whatever its blanks and the order of its keys.
QString fingerprint(const Call &call) {
    // QJsonObject holds its keys sorted and the compact form drops the blanks, so {"b": 1, "a": 2}
    // and {"a":2,"b":1} hash alike. The order inside arrays still counts.
    const QByteArray canonical =
        QJsonDocument(call.fields().object()).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex());
}
} // namespace

qint64 once(Store &store, const Call &call, const QString &route,
            const std::function<qint64()> &create) {
    const QByteArray key = call.requestKey();
    if (key.isEmpty())
        return create();
    if (!isWellFormed(key))
        throw Refusal::badInput(QStringLiteral("The request key must be 1 to %1 letters, digits "
                                               "or dashes.")
                                    .arg(longestKey));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QString body = fingerprint(call);
    const QList<QVariantList> made = store.records(
        QStringLiteral("SELECT result, body_hash FROM request_keys WHERE request_key = ? AND "
                       "user_id = ? AND route = ? AND kept_at > ?"),
        {QString::fromLatin1(key), call.userId(), route, now - keptForMs});
    if (!made.isEmpty()) {
        // Another body under a used key is another request: answering it with
        // the first one's result would report as done what was never made.
        const QVariant kept = made.first().at(1);
        // A row kept without a hash cannot be compared, so it matches whatever the body is.
        if (!kept.isNull() && kept.toString() != body)
            throw Refusal::badInput(
                QStringLiteral("This Idempotency-Key was used for another request, which was "
                               "kept; this one was not made. Send a new request with a new key."));
        return made.first().at(0).toLongLong();
    }
    // If this throws, no key is recorded, and the client can send the same one again.
    const qint64 id = create();
    // Clears the expired keys of every user, by the exact complement of the lookup's time
    // condition, and a previous row of this key before the new one goes in.
    store.change(QStringLiteral("DELETE FROM request_keys WHERE kept_at <= ? OR "
                                "(request_key = ? AND user_id = ? AND route = ?)"),
                 {now - keptForMs, QString::fromLatin1(key), call.userId(), route});
    store.change(QStringLiteral("INSERT INTO request_keys (request_key, user_id, route, result, "
                                "kept_at, body_hash) VALUES (?, ?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(key), call.userId(), route, id, now, body});
    return id;
}

} // namespace RequestKeys
