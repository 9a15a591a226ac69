#include "store/request_keys.h"

#include "http/api_call.h"
#include "http/refusal.h"
#include "store/store.h"

#include <QDateTime>

#include <cctype>

namespace RequestKeys {

namespace {
bool isWellFormed(const QByteArray &key) {
    if (key.isEmpty() || key.size() > longestKey)
        return false;
    for (const char c : key) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-'))
            return false;
    }
    return true;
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
    const QVariant made =
        store.value(QStringLiteral("SELECT result FROM request_keys WHERE request_key = ? AND "
                                   "user_id = ? AND route = ? AND kept_at > ?"),
                    {QString::fromLatin1(key), call.userId(), route, now - keptForMs});
    if (!made.isNull())
        return made.toLongLong();
    const qint64 id = create();
    store.change(QStringLiteral("DELETE FROM request_keys WHERE kept_at <= ? OR "
                                "(request_key = ? AND user_id = ? AND route = ?)"),
                 {now - keptForMs, QString::fromLatin1(key), call.userId(), route});
    store.change(QStringLiteral("INSERT INTO request_keys (request_key, user_id, route, result, "
                                "kept_at) VALUES (?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(key), call.userId(), route, id, now});
    return id;
}

} // namespace RequestKeys
