#pragma once

#include "server/network/error_hook.h"

// The error hook of the token refresh request: when the refresh fails the
// sign-in is lost, so the vault is cleared, the user is signed out, and the
// server is told with the refresh token that was stored (or a placeholder when
// none was). The logout's response, when there is one, completes the refresh
// request; otherwise the refresh's failure goes on. A sign-in made while the
// refresh was under way (a whole pair other than the one it sent) is left alone.
class LogoutInterceptor : public ErrorHook {
public:
    QCoro::Task<HttpOutcome> onError(const HttpRequest &request, HttpFailure failure) override;
};
