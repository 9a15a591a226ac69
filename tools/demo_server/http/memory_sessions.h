#pragma once

#include "http/sessions.h"

#include <QHash>
#include <QMutex>

#include <chrono>
#include <functional>

// The sign-ins kept in the memory of this one server: they end when it stops.
// Worker threads share it.
class MemorySessions : public Sessions {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    MemorySessions(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime,
                   Now now = &Clock::now);

    Pair open(const QString &userId) override;
    std::optional<QString> userOf(const QString &accessToken) override;
    std::optional<Pair> renew(const QString &refreshToken) override;
    std::optional<QString> userOfRefresh(const QString &refreshToken) override;
    void endUser(const QString &userId) override;

private:
    struct Token {
        QString userId;
        QString session;
        Clock::time_point expires;
        bool used = false; // a refresh token already renewed
    };

    Pair issue(const QString &userId, const QString &session);
    void endSession(const QString &session);
    void forgetExpired();
    static QString randomToken();

    std::chrono::seconds _accessLifetime;
    std::chrono::seconds _refreshLifetime;
    Now _now;
    QHash<QString, Token> _access;
    // Used refresh tokens stay until they expire, so that a replay is known.
    QHash<QString, Token> _refresh;
    QMutex _mutex;
};
