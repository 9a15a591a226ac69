#pragma once

#include <QString>

#include <chrono>
#include <optional>

// Where SignInThrottle keeps its counts of attempts, by key. The throttle
// decides; this only remembers, so that the counts can be kept elsewhere (a
// database shared by several servers) without touching the throttle.
class ThrottleCounts {
public:
    using Clock = std::chrono::system_clock;

    struct Count {
        int attempts = 0;
        Clock::time_point last;  // the latest attempt
        Clock::time_point until; // no attempt before this
    };

    virtual ~ThrottleCounts() = default;

    virtual std::optional<Count> find(const QString &key) = 0;
    virtual void put(const QString &key, const Count &count) = 0;
    virtual void remove(const QString &key) = 0;
    // Drops the counts whose latest attempt is before `before`.
    virtual void forgetBefore(Clock::time_point before) = 0;
};
