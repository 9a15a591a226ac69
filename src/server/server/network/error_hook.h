#pragma once

#include "server/network/http_failure.h"
#include "server/network/http_outcome.h"
#include "server/network/http_request.h"

#include <QCoroTask>

// An error hook of the HTTP client. It receives every failed exchange and
// settles it exactly once through the outcome it returns: a response completes
// the call as if the first exchange had produced it, a failure is passed on.
// Returning is the only way out of a coroutine, so every path settles the call;
// a hook that throws passes the original failure on.
class ErrorHook {
public:
    virtual ~ErrorHook() = default;
    virtual QCoro::Task<HttpOutcome> onError(const HttpRequest &request, HttpFailure failure) = 0;
};
