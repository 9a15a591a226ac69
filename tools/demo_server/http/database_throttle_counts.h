#pragma once

#include "http/throttle_counts.h"

class Store;

// The throttle's counts kept in the server's database, so that every server
// of one database counts the same attempts: a guesser gains nothing by
// spreading its guesses over them. A count is read and written in the
// request's own transaction, so two servers never both count from the same
// figure.
class DatabaseThrottleCounts : public ThrottleCounts {
public:
    explicit DatabaseThrottleCounts(Store &store);

    std::optional<Count> find(const QString &key) override;
    void put(const QString &key, const Count &count) override;
    void remove(const QString &key) override;
    void forgetBefore(Clock::time_point before) override;

private:
    Store &_store;
};
