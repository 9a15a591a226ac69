#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <chrono>
#include <optional>

// The sign-ins of the running server, in memory only. An access token lives a
// short while (so the client's refresh really happens); its refresh token lives
// longer, is used once (each refresh hands out a new pair) and ends with the
// sign-out. Worker threads share it.
class Sessions {
public:
    using Clock = std::chrono::steady_clock;

    struct Pair {
        QString token;
        QString refreshToken;
    };

    Sessions(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime);

    Pair open(const QString &userId);
    // The user whose unexpired access token this is.
    std::optional<QString> userOf(const QString &accessToken) const;
    // A new pair for an unused, unexpired refresh token; the old one ends.
    std::optional<Pair> renew(const QString &refreshToken);
    // Ends the sign-in of the refresh token and all its access tokens.
    void close(const QString &refreshToken);

private:
    struct Access {
        QString userId;
        QString session;
        Clock::time_point expires;
    };
    struct Refresh {
        QString userId;
        QString session;
        Clock::time_point expires;
    };

    Pair issue(const QString &userId, const QString &session);
    void forgetExpired();
    static QString randomToken();

    std::chrono::seconds _accessLifetime;
    std::chrono::seconds _refreshLifetime;
    QHash<QString, Access> _access;
    QHash<QString, Refresh> _refresh;
    mutable QMutex _mutex;
};
