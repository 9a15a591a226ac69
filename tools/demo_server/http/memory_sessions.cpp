/*
 * Keeps access and refresh tokens in two hashes that share one mutex. Opening a sign-in or
 * renewing it goes through issue(), which first drops expired tokens and then stores a new pair
 * under the same session text. That text ties every pair of one sign-in together, so a replayed
 * refresh token can end them all.
 */
#include "http/memory_sessions.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

MemorySessions::MemorySessions(std::chrono::seconds accessLifetime,
                               std::chrono::seconds refreshLifetime, Now now)
    : _accessLifetime(accessLifetime)
    , _refreshLifetime(refreshLifetime)
    , _now(std::move(now)) {
}

QString MemorySessions::randomToken() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)).toHex());
}

// The caller must already hold _mutex, which is not recursive; the same goes for endSession() and
// forgetExpired().
MemorySessions::Pair MemorySessions::issue(const QString &userId, const QString &session) {
    forgetExpired();
    const Clock::time_point now = _now();
    Pair pair{randomToken(), randomToken()};
    _access.insert(pair.token, {userId, session, now + _accessLifetime});
    _refresh.insert(pair.refreshToken, {userId, session, now + _refreshLifetime});
    return pair;
}

MemorySessions::Pair MemorySessions::open(const QString &userId) {
    const QMutexLocker locked(&_mutex);
    return issue(userId, randomToken());
}

std::optional<QString> MemorySessions::userOf(const QString &accessToken) {
    const QMutexLocker locked(&_mutex);
    const auto it = _access.constFind(accessToken);
    // Expired tokens linger until the next issue(), so the time is checked here too; a token is
    // already refused at the very instant it expires.
    if (it == _access.cend() || it->expires <= _now())
        return std::nullopt;
    return it->userId;
}

std::optional<MemorySessions::Pair> MemorySessions::renew(const QString &refreshToken) {
    const QMutexLocker locked(&_mutex);
    const auto it = _refresh.find(refreshToken);
    if (it == _refresh.end() || it->expires <= _now())
        return std::nullopt;
    if (it->used) {
        // Both the rightful holder and someone else had it: neither keeps the sign-in.
        endSession(it->session);
        return std::nullopt;
    }
    it->used = true;
    // Copied because issue() removes and inserts entries in _refresh, after which the iterator may
    // no longer be valid.
    const Token used = *it;
    return issue(used.userId, used.session);
}

// Neither `used` nor the expiry is looked at, so a token still names its user until it is removed.
std::optional<QString> MemorySessions::userOfRefresh(const QString &refreshToken) {
    const QMutexLocker locked(&_mutex);
    const auto it = _refresh.constFind(refreshToken);
    if (it == _refresh.cend())
        return std::nullopt;
    return it->userId;
}

void MemorySessions::endSession(const QString &session) {
    for (auto *tokens : {&_access, &_refresh})
        tokens->removeIf(
            [&session](const auto &entry) { return entry.value().session == session; });
}

void MemorySessions::endUser(const QString &userId) {
    const QMutexLocker locked(&_mutex);
    for (auto *tokens : {&_access, &_refresh})
        tokens->removeIf([&userId](const auto &entry) { return entry.value().userId == userId; });
}

void MemorySessions::forgetExpired() {
    const Clock::time_point now = _now();
    for (auto *tokens : {&_access, &_refresh})
        tokens->removeIf([now](const auto &entry) { return entry.value().expires <= now; });
}
