/*
 * Keeps the throttle's counts as one row per key in throttle_counts. Times become whole
 * milliseconds on the way in through stored() and time points again on the way out through
 * timeOf(), so the two must stay each other's inverse.
 */
#include "http/database_throttle_counts.h"

#include "store/store.h"

namespace {
using Clock = ThrottleCounts::Clock;

// Times as the database keeps them: milliseconds since 1970 (UTC).
qint64 stored(Clock::time_point time) {
    // Anything finer than a millisecond is cut off: 1500.7 ms is kept as 1500 and reads back as
    // that.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

Clock::time_point timeOf(const QVariant &value) {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(value.toLongLong())));
}
} // namespace

DatabaseThrottleCounts::DatabaseThrottleCounts(Store &store)
    : _store(store) {
}

std::optional<ThrottleCounts::Count> DatabaseThrottleCounts::find(const QString &key) {
    const QList<QVariantList> found = _store.records(
        QStringLiteral("SELECT attempts, last_at, until_at FROM throttle_counts WHERE name = ?"),
        {key});
    if (found.isEmpty())
        return std::nullopt;
    const QVariantList &count = found.first();
    // The order follows the columns of the SELECT above: attempts, last_at, until_at.
    return Count{count.at(0).toInt(), timeOf(count.at(1)), timeOf(count.at(2))};
}

// Writes the whole count: a row already there has its figures replaced, not added to, so the
// caller passes the new total.
void DatabaseThrottleCounts::put(const QString &key, const Count &count) {
    _store.change(QStringLiteral("INSERT INTO throttle_counts (name, attempts, last_at, until_at) "
                                 "VALUES (?, ?, ?, ?) ON CONFLICT (name) DO UPDATE SET "
                                 "attempts = excluded.attempts, last_at = excluded.last_at, "
                                 "until_at = excluded.until_at"),
                  {key, count.attempts, stored(count.last), stored(count.until)});
}

void DatabaseThrottleCounts::remove(const QString &key) {
    _store.change(QStringLiteral("DELETE FROM throttle_counts WHERE name = ?"), {key});
}

// Goes by the last attempt alone, without looking at until_at. A count last touched exactly at
// `before` stays.
void DatabaseThrottleCounts::forgetBefore(Clock::time_point before) {
    _store.change(QStringLiteral("DELETE FROM throttle_counts WHERE last_at < ?"),
                  {stored(before)});
}
