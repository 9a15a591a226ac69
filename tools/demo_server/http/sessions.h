#pragma once

#include <QString>

#include <optional>

// The sign-ins of the server. An access token lives a short while (so the
// client's refresh really happens); its refresh token lives longer and serves
// once: each refresh hands out a new pair. A refresh token shown a second time
// was copied, so the sign-in it belongs to ends. Everything the routes need of
// the sign-ins is this interface, so that the sign-ins can be kept elsewhere
// (a database shared by several servers) without touching the routes.
class Sessions {
public:
    struct Pair {
        QString token;
        QString refreshToken;
    };

    virtual ~Sessions() = default;

    // A new sign-in of the user `userId`.
    virtual Pair open(const QString &userId) = 0;
    // The user whose unexpired access token this is.
    virtual std::optional<QString> userOf(const QString &accessToken) = 0;
    // A new pair for an unused, unexpired refresh token. A used one ends its
    // sign-in and gives nothing, as does an unknown or expired one.
    virtual std::optional<Pair> renew(const QString &refreshToken) = 0;
    // The user a refresh token was given to, used or not, while it is remembered.
    virtual std::optional<QString> userOfRefresh(const QString &refreshToken) = 0;
    // Ends every sign-in of the user at once: its access and refresh tokens.
    virtual void endUser(const QString &userId) = 0;
};
