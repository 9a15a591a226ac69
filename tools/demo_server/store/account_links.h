#pragma once

#include <QJsonObject>
#include <QString>

// The one-time links of the account e-mails: the one that confirms a new
// account's address and the one that chooses a new password. A user's record
// keeps a link's token only as its SHA-256, with the moment it expires (as
// the sign-ins keep theirs), so that a copy of the database opens no account
// and a link found in an old mail no longer works.
namespace AccountLinks {

enum class Kind { Confirmation, Reset };

// How long a link works: three days for an address, an hour for a password.
qint64 lifetimeMs(Kind kind);

// A new token of `kind` kept in `user` (its earlier one of that kind no longer
// works), made at `nowMs` (milliseconds since 1970); the token, for the mail.
QString issue(QJsonObject &user, Kind kind, qint64 nowMs);
// Whether `token` is the live token of `kind` that `user` keeps at `nowMs`.
bool opens(const QJsonObject &user, Kind kind, const QString &token, qint64 nowMs);
// `user` without its token of `kind`: a link serves once.
void useUp(QJsonObject &user, Kind kind);

// A record kept by an earlier version, its tokens in clear: each one kept
// hashed instead, working for its lifetime from `nowMs`.
void hashClearTokens(QJsonObject &user, qint64 nowMs);

} // namespace AccountLinks
