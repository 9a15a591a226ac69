#pragma once

#include <QString>

#include <functional>

// How a write sent from a record dialog ended, for the dialog that waits on it.
struct WriteAnswer {
    using Callback = std::function<void(const WriteAnswer &)>;

    bool succeeded = false;
    // The server refused the input itself (a code taken already, a value it
    // does not take): the dialog comes back with what the user typed.
    bool inputRefused = false;
    QString reason; // translated

    // The statuses by which a server refuses what was sent rather than the call.
    static bool refusesInput(int status) { return status == 406 || status == 422; }
};
