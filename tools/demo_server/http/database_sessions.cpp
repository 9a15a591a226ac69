/*
 * Issues, checks, renews and ends pairs of access and refresh tokens, with one row per token in
 * sign_in_tokens. open() begins a sign-in under a fresh random id and renew() carries it on under
 * the same id. Both go through issue(), so every pair that descends from one sign-in can be
 * deleted by that id. Tokens are hashed on the way to the store, so a lookup hashes what the
 * client sent and compares the hashes.
 */
#include "http/database_sessions.h"

#include "store/store.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

namespace {
QString randomToken() {
    // Eight words of 32 bits make 256 bits, written as 64 hex digits.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)).toHex());
}

// How a token is kept: its SHA-256. A token is 256 random bits, so no salt or
// slow hash is needed to keep it from being guessed back.
QString kept(const QString &token) {
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

qint64 milliseconds(std::chrono::seconds span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}
} // namespace

DatabaseSessions::DatabaseSessions(Store &store, std::chrono::seconds accessLifetime,
                                   std::chrono::seconds refreshLifetime, Now now)
    : _store(store)
    , _accessLifetime(accessLifetime)
    , _refreshLifetime(refreshLifetime)
    , _now(std::move(now)) {
}

qint64 DatabaseSessions::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(_now().time_since_epoch()).count();
}

DatabaseSessions::Pair DatabaseSessions::issue(const QString &userId, const QString &signIn) {
    // The clock is read once, so the clean-up and both expiry times count from the same moment.
    const qint64 at = now();
    // Expired tokens go as new ones come; used refresh tokens stay until they
    // expire, so that a replay is known.
    _store.change(QStringLiteral("DELETE FROM sign_in_tokens WHERE expires <= ?"), {at});
    Pair pair{randomToken(), randomToken()};
    // The second value tells the kinds apart: 0 for the access token, 1 for the refresh token.
    // Both rows start with used at 0.
    const QString add = QStringLiteral("INSERT INTO sign_in_tokens (token, refresh, user_id, "
                                       "sign_in, expires, used) VALUES (?, ?, ?, ?, ?, 0)");
    _store.change(add, {kept(pair.token), 0, userId, signIn, at + milliseconds(_accessLifetime)});
    _store.change(
        add, {kept(pair.refreshToken), 1, userId, signIn, at + milliseconds(_refreshLifetime)});
    return pair;
}

DatabaseSessions::Pair DatabaseSessions::open(const QString &userId) {
    return issue(userId, randomToken());
}

// The test on refresh keeps a refresh token from passing as an access token. A token whose expiry
// equals the current millisecond is already refused, in step with the "<=" by which issue()
// deletes.
std::optional<QString> DatabaseSessions::userOf(const QString &accessToken) {
    const QVariant user = _store.value(
        QStringLiteral(
            "SELECT user_id FROM sign_in_tokens WHERE token = ? AND refresh = 0 AND expires > ?"),
        {kept(accessToken), now()});
    if (user.isNull())
        return std::nullopt;
    return user.toString();
}

// Trades a refresh token for a new pair, once. An unknown or expired token gives nothing and
// changes nothing.
std::optional<DatabaseSessions::Pair> DatabaseSessions::renew(const QString &refreshToken) {
    const QList<QVariantList> found =
        _store.records(QStringLiteral("SELECT user_id, sign_in, used FROM sign_in_tokens "
                                      "WHERE token = ? AND refresh = 1 AND expires > ?"),
                       {kept(refreshToken), now()});
    if (found.isEmpty())
        return std::nullopt;
    const QString userId = found.first().at(0).toString();
    const QString signIn = found.first().at(1).toString();
    // A used token has come back. Deleting by sign_in also removes the pairs issued since its
    // first use, while the user's other sign-ins stay.
    if (found.first().at(2).toInt() != 0) {
        // Both the rightful holder and someone else had it: neither keeps the sign-in.
        _store.change(QStringLiteral("DELETE FROM sign_in_tokens WHERE sign_in = ?"), {signIn});
        return std::nullopt;
    }
    // Marked rather than deleted, so that a second use finds the row. The access token issued
    // beside it is left to run out by itself.
    _store.change(QStringLiteral("UPDATE sign_in_tokens SET used = 1 WHERE token = ?"),
                  {kept(refreshToken)});
    return issue(userId, signIn);
}

// Checks neither expiry nor use, so even a spent or expired refresh token still names its user for
// as long as its row exists.
std::optional<QString> DatabaseSessions::userOfRefresh(const QString &refreshToken) {
    const QVariant user = _store.value(
        QStringLiteral("SELECT user_id FROM sign_in_tokens WHERE token = ? AND refresh = 1"),
        {kept(refreshToken)});
    if (user.isNull())
        return std::nullopt;
    return user.toString();
}

// Ends all the user's sign-ins, access and refresh tokens alike.
void DatabaseSessions::endUser(const QString &userId) {
    _store.change(QStringLiteral("DELETE FROM sign_in_tokens WHERE user_id = ?"), {userId});
}
