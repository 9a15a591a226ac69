#pragma once

#include <QCoroTask>

// The cheap request that tells whether the server is there: the current user's
// read without a sign-in, which the server refuses at once, before any work.
// Any answer counts; only no answer at all does not.
class ServerProbe {
public:
    static QCoro::Task<bool> reach();
};
