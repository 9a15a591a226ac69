#pragma once

#include "server/network/error_hook.h"

// The error hook of every authenticated call: a 401 renews the token pair once
// (RefreshGate) and sends the request again, on a client without hooks, with
// the new access token. Other failures, and a 401 whose pair could not be
// renewed, are passed on unchanged.
class RefreshTokenInterceptor : public ErrorHook {
public:
    QCoro::Task<HttpOutcome> onError(const HttpRequest &request, HttpFailure failure) override;
};
