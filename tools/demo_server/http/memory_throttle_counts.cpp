/*
 * Holds the counts in a hash by key, where a put replaces the earlier count and forgetting drops
 * those whose last attempt lies strictly before the given time.
 */
#include "http/memory_throttle_counts.h"

std::optional<ThrottleCounts::Count> MemoryThrottleCounts::find(const QString &key) {
    const auto it = _counts.constFind(key);
    if (it == _counts.cend())
        return std::nullopt;
    return *it;
}

void MemoryThrottleCounts::put(const QString &key, const Count &count) {
    _counts.insert(key, count);
}

void MemoryThrottleCounts::remove(const QString &key) {
    _counts.remove(key);
}

void MemoryThrottleCounts::forgetBefore(Clock::time_point before) {
    _counts.removeIf([before](const auto &entry) { return entry.value().last < before; });
}
