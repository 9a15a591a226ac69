#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <chrono>
#include <functional>

// Failed sign-ins, slowed per user name and address: after a few failures in a
// row, each further one makes the pair wait twice as long as the last before
// it may try again (up to a quarter of an hour); and a flood of failures from
// one address, with no sign-in succeeding between them, waits the same way
// whatever names it tries. A waiting sign-in is
// refused at once (429), before its password is hashed, so a flood costs the
// server nothing and nobody else waits: nothing here sleeps. Worker threads
// share it.
class SignInThrottle {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    explicit SignInThrottle(Now now = &Clock::now);

    // How long the user `name` from `address` must still wait; zero when it may try.
    std::chrono::seconds wait(const QString &name, const QString &address) const;
    void failed(const QString &name, const QString &address);
    // A right password ends the waits of the user and of the address.
    void succeeded(const QString &name, const QString &address);

    // Failures allowed before the waits begin, per name and address and per address.
    static constexpr int freePerName = 5;
    static constexpr int freePerAddress = 20;

private:
    struct Failures {
        int count = 0;
        Clock::time_point until;
    };

    static QString pairKey(const QString &name, const QString &address);
    static void count(Failures &failures, int free, Clock::time_point now);
    std::chrono::seconds left(const QHash<QString, Failures> &table, const QString &key) const;
    void forgetOld();

    Now _now;
    QHash<QString, Failures> _byName;
    QHash<QString, Failures> _byAddress;
    mutable QMutex _mutex;
};
