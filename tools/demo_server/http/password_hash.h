#pragma once

#include <QJsonObject>
#include <QString>

// Passwords are kept as salted PBKDF2-HMAC-SHA256 hashes, never as they were
// typed: {"salt", "iterations", "hash"}. A stored hash carries its own count of
// iterations, so hashes made at an earlier, lower cost still verify; a sign-in
// that finds one makes it again at today's cost.
namespace PasswordHash {

// Today's cost for PBKDF2-HMAC-SHA256 (OWASP's recommendation of 2023): what
// every shop's hashes cost.
constexpr int iterations = 600'000;

// The cost this process makes hashes at and pads refusals to: `iterations`,
// unless lowered for the tests.
int cost();
// For the tests' sample shop only (hundreds of sign-ins at the shop's cost
// are minutes of processor): hashes are made at `rounds` (1 to `iterations`)
// from now on. A hash made so is made again at the shop's cost at its first
// sign-in on a server that runs without it.
void setCostForTests(int rounds);

QJsonObject make(const QString &password);
// Whether `password` is the one `stored` was made from; every byte is
// compared, so the time taken tells nothing of where they differ. A refusal
// spends at least today's cost whatever `stored` is (an older, cheaper hash,
// none of ours), so its time tells nothing of which accounts exist.
bool matches(const QJsonObject &stored, const QString &password);
// Whether `stored` was made at this process's cost() or more.
bool isCurrent(const QJsonObject &stored);

// The PBKDF2-HMAC-SHA256 key of `password` and `salt`, `length` bytes long.
QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations, int length);

// The rounds derive() has worked on this thread so far: what a hash cost,
// counted rather than timed.
qint64 roundsWorked();

} // namespace PasswordHash
