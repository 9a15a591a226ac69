/*
 * Turns a 401 into one replay: the token is read back out of the refused request, RefreshGate
 * trades it for a pair, and a copy goes out again.
 */
#include "server/network/refresh_token_interceptor.h"

#include "contract/account/token_model.h"
#include "server/network/http_client.h"
#include "server/network/refresh_gate.h"

namespace {
const QByteArray bearerPrefix = QByteArrayLiteral("Bearer ");
} // namespace

QCoro::Task<HttpOutcome> RefreshTokenInterceptor::onError(const HttpRequest &request,
                                                          HttpFailure failure) {
    if (!failure.response || failure.response->status != 401)
        co_return HttpOutcome::failed(std::move(failure));

    QByteArray sent = request.header("Authorization");
    // With the prefix left on, the gate would find the stored token different and hand it back
    // without a refresh.
    if (sent.startsWith(bearerPrefix))
        sent.remove(0, bearerPrefix.size());
    const std::optional<TokenModel> pair =
        co_await RefreshGate::renewedPair(QString::fromUtf8(sent));
    if (!pair)
        co_return HttpOutcome::failed(std::move(failure));

    HttpRequest replay = request;
    replay.setHeader("Authorization", bearerPrefix + pair->token.toUtf8());
    // A second 401 is returned as it is.
    HttpClient client;
    co_return co_await client.send(std::move(replay));
}
