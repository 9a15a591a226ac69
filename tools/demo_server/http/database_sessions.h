#pragma once

#include "http/sessions.h"

#include <chrono>
#include <functional>

class Store;

// The sign-ins kept in the server's database: every server of one database
// knows them (a token one server gave is good at the others) and a restart
// keeps them. They are read and written in the request's own transaction, so
// the writing ones take their turn with the other writes, and a sign-in ended
// by a change (a role taken away) ends only if the change is kept. A token is
// kept only as its SHA-256: a copy of the database holds no token that works.
class DatabaseSessions : public Sessions {
public:
    using Clock = std::chrono::system_clock;
    using Now = std::function<Clock::time_point()>;

    DatabaseSessions(Store &store, std::chrono::seconds accessLifetime,
                     std::chrono::seconds refreshLifetime, Now now = &Clock::now);

    Pair open(const QString &userId) override;
    std::optional<QString> userOf(const QString &accessToken) override;
    std::optional<Pair> renew(const QString &refreshToken) override;
    std::optional<QString> userOfRefresh(const QString &refreshToken) override;
    void endUser(const QString &userId) override;

private:
    Pair issue(const QString &userId, const QString &signIn);
    // Now, in milliseconds since 1970 (UTC), as the database keeps times.
    qint64 now() const;

    Store &_store;
    std::chrono::seconds _accessLifetime;
    std::chrono::seconds _refreshLifetime;
    Now _now;
};
