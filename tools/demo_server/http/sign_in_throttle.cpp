/*
 * Slows repeated attempts by counting them under several keys at once, each with its own number of
 * free tries. keysOf() turns an attempt into those keys, wait() reports the longest wait among
 * them without recording anything, and count() records the attempt and sets the next wait.
 * signedIn() clears one of the counts.
 */
#include "http/sign_in_throttle.h"

#include <QList>

#include <algorithm>

namespace {
using namespace std::chrono_literals;
// Shorter than `memory`, so a count is not forgotten while its wait still runs.
constexpr auto longestWait = 15min;
// Attempts older than this are forgotten.
constexpr auto memory = 1h;

QString folded(const QString &name) {
    return name.trimmed().toCaseFolded();
}
} // namespace

SignInThrottle::SignInThrottle(std::unique_ptr<ThrottleCounts> counts, Now now)
    : _counts(std::move(counts))
    , _now(std::move(now)) {
}

QList<SignInThrottle::Key> SignInThrottle::keysOf(Attempt attempt, const QString &name,
                                                  const QString &address, const QString &claimed) {
    switch (attempt) {
    case Attempt::SignIn:
        // The claimed text is part of the first key only. The other two leave it out, so attempts
        // that change it each time still add up by account and by address.
        if (!claimed.isEmpty())
            return {{QStringLiteral("sign-in\n%1\n%2 for %3").arg(folded(name), address, claimed),
                     freePerName},
                    {QStringLiteral("sign-in-account\n%1").arg(folded(name)), freePerAccount},
                    {QStringLiteral("sign-in-proxy\n%1").arg(address), freePerProxy}};
        return {{QStringLiteral("sign-in\n%1\n%2").arg(folded(name), address), freePerName},
                {QStringLiteral("sign-in\n%1").arg(address), freePerAddress}};
    case Attempt::CompanyCode:
        if (!claimed.isEmpty())
            return {
                {QStringLiteral("company-code\n%1 for %2").arg(address, claimed), freePerAddress},
                {QStringLiteral("company-code\n%1").arg(address), freeCodesPerProxy}};
        return {{QStringLiteral("company-code\n%1").arg(address), freePerAddress}};
    case Attempt::Registration:
        return {{QStringLiteral("register\n%1").arg(address), freeRegistrations}};
    case Attempt::PasswordMail:
        return {{QStringLiteral("mail\n%1").arg(address), freeMailsPerAddress},
                {QStringLiteral("mail-to\n%1").arg(folded(name)), freeMailsPerName}};
    }
    return {};
}

std::chrono::seconds SignInThrottle::left(const QString &key) {
    const auto count = _counts->find(key);
    if (!count)
        return 0s;
    // Rounded up: a wait of half a second is said as one.
    return std::max(0s, std::chrono::ceil<std::chrono::seconds>(count->until - _now()));
}

std::chrono::seconds SignInThrottle::wait(Attempt attempt, const QString &name,
                                          const QString &address, const QString &claimed) {
    std::chrono::seconds longest = 0s;
    for (const Key &key : keysOf(attempt, name, address, claimed))
        longest = std::max(longest, left(key.key));
    return longest;
}

void SignInThrottle::count(Attempt attempt, const QString &name, const QString &address,
                           const QString &claimed) {
    const Clock::time_point now = _now();
    // Done before the counts are read, so a key left alone for over an hour starts again from
    // zero.
    _counts->forgetBefore(now - memory);
    for (const Key &key : keysOf(attempt, name, address, claimed)) {
        ThrottleCounts::Count count = _counts->find(key.key).value_or(ThrottleCounts::Count{});
        ++count.attempts;
        count.last = now;
        const int over = count.attempts - key.free;
        count.until = now;
        if (over > 0) {
            // The wait doubles with each attempt past the free ones: the first gives 1 s, the
            // fifth 16 s, the tenth 512 s. From the eleventh on it would be 1024 s, which the
            // limit cuts to 900 s; capping the shift at 10 also keeps it from overflowing.
            const auto doubled = 1s * (qint64(1) << std::min(over - 1, 10));
            count.until = now + std::min<Clock::duration>(doubled, longestWait);
        }
        _counts->put(key.key, count);
    }
}

void SignInThrottle::signedIn(const QString &name, const QString &address, const QString &claimed) {
    // Relies on keysOf() listing the key of name and address together first. The wider counts, by
    // account or address alone, stay as they are.
    _counts->remove(keysOf(Attempt::SignIn, name, address, claimed).first().key);
}
