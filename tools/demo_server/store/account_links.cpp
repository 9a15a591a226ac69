/*
 * Makes, checks and retires one-time tokens held as fields of a user's JSON object. issue() draws
 * a random token, stores its hash and expiry and returns the token itself; opens() hashes the text
 * it is given and compares. Neither saves the object, and opens() does not spend the token, so the
 * caller has to call useUp() and store the user.
 */
#include "store/account_links.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {
using Kind = AccountLinks::Kind;

struct Keys {
    QString hash;
    QString expires;
    QString clear; // where an earlier version kept the token itself
};

Keys keysOf(Kind kind) {
    if (kind == Kind::Confirmation)
        return {QStringLiteral("confirmationTokenHash"), QStringLiteral("confirmationExpiresMs"),
                QStringLiteral("confirmationToken")};
    return {QStringLiteral("resetTokenHash"), QStringLiteral("resetExpiresMs"),
            QStringLiteral("resetToken")};
}

QString hashOf(const QString &token) {
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void keep(QJsonObject &user, Kind kind, const QString &token, qint64 nowMs) {
    const Keys keys = keysOf(kind);
    user.remove(keys.clear);
    user.insert(keys.hash, hashOf(token));
    user.insert(keys.expires, nowMs + AccountLinks::lifetimeMs(kind));
}
} // namespace

namespace AccountLinks {

qint64 lifetimeMs(Kind kind) {
    constexpr qint64 hour = qint64(60) * 60 * 1000;
    return kind == Kind::Confirmation ? 3 * 24 * hour : hour;
}

QString issue(QJsonObject &user, Kind kind, qint64 nowMs) {
    // The 24 bytes are filled as six 32-bit words, so the size must stay a multiple of 4 or the
    // last bytes would be left unset. They become 32 characters that can stand in a URL.
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / 4);
    const QString token = QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    keep(user, kind, token, nowMs);
    return token;
}

bool opens(const QJsonObject &user, Kind kind, const QString &token, qint64 nowMs) {
    const Keys keys = keysOf(kind);
    const QString kept = user.value(keys.hash).toString();
    // A missing hash reads as empty and a missing expiry as 0, and both refuse. The token is
    // already refused at the very millisecond it expires.
    return !kept.isEmpty() && !token.isEmpty() && hashOf(token) == kept &&
           nowMs < user.value(keys.expires).toInteger();
}

void useUp(QJsonObject &user, Kind kind) {
    const Keys keys = keysOf(kind);
    user.remove(keys.hash);
    user.remove(keys.expires);
    user.remove(keys.clear);
}

void hashClearTokens(QJsonObject &user, qint64 nowMs) {
    for (const Kind kind : {Kind::Confirmation, Kind::Reset}) {
        // keep() removes the clear field, so a second run finds nothing to hash and does not
        // extend the lifetime.
        const QString clear = user.value(keysOf(kind).clear).toString();
        if (!clear.isEmpty())
            keep(user, kind, clear, nowMs);
        else
            user.remove(keysOf(kind).clear);
    }
}

} // namespace AccountLinks
