/*
 * Reacts to a failed call by signing the user out: it reads the stored tokens, empties the vault,
 * signals the signed-out state and posts the refresh token to the logout endpoint. The tokens have
 * to be read first, because clearing the vault deletes them.
 */
#include "data/repositories/interceptors/logout_interceptor.h"

#include "data/repositories/network/http_client.h"
#include "data/repositories/network/session.h"
#include "domain/models/auth/token_model.h"
#include "domain/models/requests/logout_request.h"
#include "platform/json/json_record.h"
#include "utilities/endpoints/endpoints.h"
#include "utilities/endpoints/server_settings.h"

QCoro::Task<HttpOutcome> LogoutInterceptor::onError(const HttpRequest &, HttpFailure failure) {
    TokenModel stored;
    try {
        stored = co_await Session::credentials();
    } catch (...) {
        // Nothing readable: the placeholder goes to the server below.
    }
    try {
        co_await Session::clearVault();
    } catch (...) {
        // Signing out goes on even when the vault cannot be cleared.
    }
    Session::signOut();

    const QString refreshToken = stored.refreshToken.isEmpty()
                                     ? ServerSettings().logoutPlaceholderToken()
                                     : stored.refreshToken;
    const LogoutRequest body{refreshToken};
    HttpRequest request =
        HttpRequest::json(HttpVerb::Post, Endpoints::logout(), Json::encode(body));
    // A fresh client carries no hooks, so a failing logout call cannot set off this hook again.
    HttpClient client;
    const HttpOutcome logout = co_await client.send(std::move(request));
    if (logout.succeeded())
        co_return logout;
    // When the logout call fails too, the caller gets the first failure, not the logout's.
    co_return HttpOutcome::failed(std::move(failure));
}
