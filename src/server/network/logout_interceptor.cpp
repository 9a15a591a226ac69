#include "server/network/logout_interceptor.h"

#include "platform/json/json_record.h"
#include "records/account/logout_request.h"
#include "records/account/token_model.h"
#include "server/network/endpoints.h"
#include "server/network/http_client.h"
#include "server/network/server_settings.h"
#include "server/network/session.h"

QCoro::Task<HttpOutcome> LogoutInterceptor::onError(const HttpRequest &refresh,
                                                    HttpFailure failure) {
    TokenModel stored;
    try {
        stored = co_await Session::credentials();
    } catch (...) {
        // Nothing readable: the placeholder goes to the server below.
    }
    // A whole pair other than the one this refresh sent was stored meanwhile (a
    // new sign-in while a refresh the program gave up on was still under way):
    // that sign-in stays.
    const std::optional<TokenModel> sent = Json::decode<TokenModel>(refresh.body.value_or(""));
    if (sent && stored.isNotEmpty() && stored != *sent)
        co_return HttpOutcome::failed(std::move(failure));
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
    HttpClient client;
    const HttpOutcome logout = co_await client.send(std::move(request));
    if (logout.succeeded())
        co_return logout;
    co_return HttpOutcome::failed(std::move(failure));
}
