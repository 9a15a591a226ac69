#pragma once

#include "http/throttle_counts.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// Slows the anonymous attempts that guess or flood: sign-ins, registrations
// and password mails. After a few attempts in a row, each further one makes
// its key wait twice as long as the last before it may try again (up to a
// quarter of an hour). Failed sign-ins count per user name and address, and
// per address whatever names it tries; a right password clears only that
// user's count at that address, so a known account cannot wipe the count of
// the guesses made at others. Registrations count per address; password mails
// per address and per e-mail address. A waiting attempt is refused at once
// (429), before any password is hashed, so a flood costs the server nothing and
// nobody else waits: nothing here sleeps. The address is the client's own
// (see Call::address), so tills behind one proxy do not share a count.
//
// Behind a proxy the server was not told of, every till has the proxy's
// address and only says which it is (`claimed`, from X-Forwarded-For, which
// anyone may write). Then a sign-in counts per user and claimed address, so
// that one till's mistakes do not lock the others out, and per user across
// every address (freePerAccount), so that claims made up for each guess do
// not multiply the guesses at one account; and per proxy, whatever it claims,
// with room for all its tills (freePerProxy), so that claims made up do not
// multiply the guesses spread over many accounts either.
class SignInThrottle {
public:
    using Clock = ThrottleCounts::Clock;
    using Now = std::function<Clock::time_point()>;

    // CompanyCode: a wrong company code given to change the server's address,
    // counted per address as failed sign-ins are.
    enum class Attempt { SignIn, Registration, PasswordMail, CompanyCode };

    explicit SignInThrottle(std::unique_ptr<ThrottleCounts> counts, Now now = &Clock::now);

    // How long `name` (a user name or an e-mail address) from `address` must
    // still wait before this kind of attempt; zero when it may try.
    std::chrono::seconds wait(Attempt attempt, const QString &name, const QString &address,
                              const QString &claimed = {});
    // Counts an attempt: a failed sign-in, or any registration or password mail.
    void count(Attempt attempt, const QString &name, const QString &address,
               const QString &claimed = {});
    // A right password clears that user's count at that address.
    void signedIn(const QString &name, const QString &address, const QString &claimed = {});

    // Attempts allowed before the waits begin.
    static constexpr int freePerName = 5;
    static constexpr int freePerAddress = 20;
    static constexpr int freePerAccount = 10;
    static constexpr int freePerProxy = 100;
    // Wrong company codes from every till behind a proxy the server was not
    // told of, together: they cannot be told apart.
    static constexpr int freeCodesPerProxy = 100;
    static constexpr int freeRegistrations = 5;
    static constexpr int freeMailsPerAddress = 5;
    static constexpr int freeMailsPerName = 3;

private:
    struct Key {
        QString key;
        int free;
    };
    static QList<Key> keysOf(Attempt attempt, const QString &name, const QString &address,
                             const QString &claimed);
    std::chrono::seconds left(const QString &key);

    std::unique_ptr<ThrottleCounts> _counts;
    Now _now;
};
