/*
 * Counts failed sign-ins in two hash tables, one keyed by name and address together and one by
 * address alone, and turns each count into a moment before which a new try must wait. A caller
 * asks wait() first and then reports the outcome through failed() or succeeded(). These three hold
 * the one mutex for their whole body, and the private helpers that touch the tables rely on it
 * being held.
 */
#include "sign_in_throttle.h"

#include <algorithm>

namespace {
using namespace std::chrono_literals;
constexpr auto longestWait = 15min;
// Failures older than this are forgotten.
constexpr auto memory = 1h;
} // namespace

SignInThrottle::SignInThrottle(Now now)
    : _now(std::move(now)) {
}

QString SignInThrottle::pairKey(const QString &name, const QString &address) {
    // Trimmed and case-folded, so " Ann" and "ann" share one count.
    return name.trimmed().toCaseFolded() + u'\n' + address;
}

std::chrono::seconds SignInThrottle::left(const QHash<QString, Failures> &table,
                                          const QString &key) const {
    const auto it = table.constFind(key);
    if (it == table.cend())
        return 0s;
    const auto remaining = it->until - _now();
    // Rounded up: a wait of half a second is said as one.
    return std::max(0s, std::chrono::ceil<std::chrono::seconds>(remaining));
}

std::chrono::seconds SignInThrottle::wait(const QString &name, const QString &address) const {
    const QMutexLocker locked(&_mutex);
    return std::max(left(_byName, pairKey(name, address)), left(_byAddress, address));
}

void SignInThrottle::count(Failures &failures, int free, Clock::time_point now) {
    ++failures.count;
    const int over = failures.count - free;
    if (over <= 0) {
        // Set even when no wait is due, since forgetOld() measures the entry's age from it.
        failures.until = now;
        return;
    }
    // With 5 free, the sixth failure gives over = 1 and waits 1 s, the seventh 2 s, the tenth 16
    // s. The shift stops at 10, which keeps it from overflowing; its 1024 s are then cut to 900 s.
    const auto doubled = 1s * (qint64(1) << std::min(over - 1, 10));
    failures.until = now + std::min<Clock::duration>(doubled, longestWait);
}

void SignInThrottle::failed(const QString &name, const QString &address) {
    const QMutexLocker locked(&_mutex);
    forgetOld();
    const Clock::time_point now = _now();
    count(_byName[pairKey(name, address)], freePerName, now);
    count(_byAddress[address], freePerAddress, now);
}

void SignInThrottle::succeeded(const QString &name, const QString &address) {
    const QMutexLocker locked(&_mutex);
    _byName.remove(pairKey(name, address));
    _byAddress.remove(address);
}

void SignInThrottle::forgetOld() {
    const Clock::time_point now = _now();
    for (auto *table : {&_byName, &_byAddress}) {
        // The hour runs from the end of the wait: after a 15-minute wait, a count lasts 75 minutes
        // from its last failure.
        table->removeIf([now](const auto &entry) { return entry.value().until + memory < now; });
    }
}
