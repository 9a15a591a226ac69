#include "server/network/logout_interceptor.h"

#include "contract/account/logout_request.h"
#include "contract/account/token_model.h"
#include "contract/api_operations.h"
#include "platform/json/json_record.h"
#include "server/network/api_call.h"
#include "server/network/http_client.h"
#include "server/network/refresh_gate.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"
#include "server/network/server_settings.h"
#include "server/network/session.h"

QCoro::Task<HttpOutcome> LogoutInterceptor::onError(const HttpRequest &refresh,
                                                    HttpFailure failure) {
    // Not reached, the sign-in stays; refused, the user is asked for the
    // password first (RefreshGate), and signed out only when they give up.
    if (!failure.response || RefreshGate::asksPassword())
        co_return HttpOutcome::failed(std::move(failure));
    Session::Reading reading{TokenModel{}, RequestPipeline::account()->version()};
    try {
        reading = co_await Session::read();
    } catch (...) {
        // Nothing readable: the placeholder goes to the server below.
    }
    const TokenModel &stored = reading.pair;
    // A whole pair other than the one this refresh sent was stored meanwhile, or
    // is being stored now (a new sign-in while a refresh the program gave up on
    // was still under way): that sign-in stays.
    const std::optional<TokenModel> sent = Json::decode<TokenModel>(refresh.body.value_or(""));
    if (sent && stored.isNotEmpty() && stored != *sent)
        co_return HttpOutcome::failed(std::move(failure));
    if (!co_await Session::signOutUnlessChanged(reading.version))
        co_return HttpOutcome::failed(std::move(failure));

    const QString refreshToken = stored.refreshToken.isEmpty()
                                     ? ServerSettings().logoutPlaceholderToken()
                                     : stored.refreshToken;
    const LogoutRequest body{refreshToken};
    const Operation logoutCall =
        apiCall(api("POST /authentication/logout"), {.body = Json::encode(body)});
    HttpRequest request = HttpRequest::json(logoutCall.verb, logoutCall.url, logoutCall.body);
    HttpClient client;
    const HttpOutcome logout = co_await client.send(std::move(request));
    if (logout.succeeded())
        co_return logout;
    co_return HttpOutcome::failed(std::move(failure));
}
