#pragma once

#include <QtGlobal>

// Numbers the requests of one kind that a state holder makes, so that only the
// answer to the latest is shown: a request takes a ticket when it starts, and
// its answer counts only while no later request has started. Requests run side
// by side, and an earlier, slower answer must never replace a newer one.
class LatestRequest {
public:
    // A ticket for a request that starts now; later requests get larger ones.
    quint64 start() { return ++_latest; }
    bool isLatest(quint64 ticket) const { return ticket == _latest; }

private:
    quint64 _latest = 0;
};
