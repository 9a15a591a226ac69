#pragma once

#include "http/throttle_counts.h"

#include <QHash>

// The throttle's counts in the memory of this one server.
class MemoryThrottleCounts : public ThrottleCounts {
public:
    std::optional<Count> find(const QString &key) override;
    void put(const QString &key, const Count &count) override;
    void remove(const QString &key) override;
    void forgetBefore(Clock::time_point before) override;

private:
    QHash<QString, Count> _counts;
};
