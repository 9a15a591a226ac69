/*
 * Keeps sign-ins as two tables of random tokens, one for access and one for refresh, tied together
 * by a session string. open() starts a session, and renew() trades a refresh token for a new pair
 * in that same session, so close() can find the access tokens of earlier pairs too. The public
 * methods take the mutex, and the private helpers rely on it being held.
 */
#include "sessions.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>
#include <iterator>

Sessions::Sessions(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime)
    : _accessLifetime(accessLifetime)
    , _refreshLifetime(refreshLifetime) {
}

// Eight 32-bit words from the system's generator give 32 bytes, written as 64 hex digits.
QString Sessions::randomToken() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)).toHex());
}

// Call with the mutex held; it is not recursive, so locking here would deadlock. Clearing expired
// entries first keeps the tables from growing.
Sessions::Pair Sessions::issue(const QString &userId, const QString &session) {
    forgetExpired();
    const Clock::time_point now = Clock::now();
    Pair pair{randomToken(), randomToken()};
    _access.insert(pair.token, {userId, session, now + _accessLifetime});
    _refresh.insert(pair.refreshToken, {userId, session, now + _refreshLifetime});
    return pair;
}

Sessions::Pair Sessions::open(const QString &userId) {
    const QMutexLocker locked(&_mutex);
    return issue(userId, randomToken());
}

std::optional<QString> Sessions::userOf(const QString &accessToken) const {
    const QMutexLocker locked(&_mutex);
    const auto it = _access.constFind(accessToken);
    if (it == _access.cend() || it->expires <= Clock::now())
        return std::nullopt;
    return it->userId;
}

std::optional<Sessions::Pair> Sessions::renew(const QString &refreshToken) {
    const QMutexLocker locked(&_mutex);
    const auto it = _refresh.constFind(refreshToken);
    if (it == _refresh.cend() || it->expires <= Clock::now())
        return std::nullopt;
    // Copied because erasing invalidates the iterator.
    const Refresh used = *it;
    _refresh.erase(it);
    return issue(used.userId, used.session);
}

void Sessions::close(const QString &refreshToken) {
    const QMutexLocker locked(&_mutex);
    const auto it = _refresh.constFind(refreshToken);
    if (it == _refresh.cend())
        return;
    const QString session = it->session;
    _refresh.erase(it);
    for (auto access = _access.begin(); access != _access.end();)
        access = access->session == session ? _access.erase(access) : std::next(access);
}

void Sessions::forgetExpired() {
    const Clock::time_point now = Clock::now();
    for (auto access = _access.begin(); access != _access.end();)
        access = access->expires <= now ? _access.erase(access) : std::next(access);
    for (auto refresh = _refresh.begin(); refresh != _refresh.end();)
        refresh = refresh->expires <= now ? _refresh.erase(refresh) : std::next(refresh);
}
