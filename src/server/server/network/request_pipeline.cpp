/*
 * Carries one Operation to a response or a RepositoryError. exchange() builds the request, adds
 * the token and the failure hook that its access asks for, sends it and sorts the outcome by
 * status. statusText() and failureText() reduce a failure to one text, while the with... functions
 * prepare a URL or the texts beforehand. The account is shared by the whole program, so it is
 * handed in before the first call that needs it.
 */
#include "server/network/request_pipeline.h"

#include "contract/account/logout_request.h"
#include "contract/account/token_model.h"
#include "contract/shared/pagination_metadata_model.h"
#include "records/shared/metadata_utilities.h"
#include "server/account/auth_repository.h"
#include "server/network/http_client.h"
#include "server/network/logout_interceptor.h"
#include "server/network/refresh_token_interceptor.h"
#include "server/network/server_account.h"
#include "server/network/session.h"

namespace {
std::shared_ptr<ServerAccount> &handedAccount() {
    static std::shared_ptr<ServerAccount> account;
    return account;
}

QString statusText(const Operation &operation, const HttpResponse &response) {
    const QString serverText = response.text();
    // The operation's own list comes first, and its first match wins: an operation that maps 404
    // itself never gives "not_found_error".
    for (const StatusText &mapped : operation.statuses) {
        if (mapped.status == response.status)
            return mapped.text.resolve(operation.errorKey, serverText, serverText);
    }
    if (response.status == 404)
        return QStringLiteral("not_found_error");
    if (response.status == 422)
        return QStringLiteral("validation_error");
    return operation.otherStatuses.resolve(operation.errorKey, serverText, serverText);
}

QString failureText(const Operation &operation, const HttpFailure &failure) {
    // Tested before the response, so an unreadable answer gets this text even when a status came
    // with it.
    if (failure.unreadable)
        return operation.undecodable.resolve(operation.errorKey, QString(), failure.reason);
    if (failure.response)
        return statusText(operation, *failure.response);
    return operation.noResponse.resolve(operation.errorKey, QString(), failure.reason);
}
} // namespace

void RequestPipeline::useAccount(std::shared_ptr<ServerAccount> account) {
    handedAccount() = std::move(account);
}

std::shared_ptr<ServerAccount> RequestPipeline::account() {
    std::shared_ptr<ServerAccount> &account = handedAccount();
    // The in-memory account is kept once made, so later callers share its pair and version until
    // useAccount() replaces it.
    if (!account)
        account = ServerAccount::inMemory();
    return account;
}

QString RequestPipeline::withId(const QString &endpoint, qint64 id) {
    return endpoint + QLatin1Char('/') + QString::number(id);
}

QString RequestPipeline::withQuery(const QString &endpoint,
                                   const PaginationMetadataModel &metadata) {
    return endpoint + MetadataUtilities::createSearchParameters(metadata.currentPage, metadata);
}

// The slash goes before the query: "/orders" becomes "/orders/" and then the search parameters.
QString RequestPipeline::withListQuery(const QString &endpoint,
                                       const PaginationMetadataModel &metadata) {
    return withQuery(endpoint + QLatin1Char('/'), metadata);
}

// Statuses the operation maps itself, and the fixed texts for 404 and 422, still apply, since
// statusText() tests them before otherStatuses.
Operation RequestPipeline::withServerWords(Operation operation) {
    operation.otherStatuses = FailureText::serverText();
    operation.otherSuccess = FailureText::serverText();
    operation.noResponse = FailureText::failureText();
    operation.undecodable = FailureText::failureText();
    return operation;
}

QCoro::Task<std::optional<HttpResponse>> RequestPipeline::exchange(const Operation &operation) {
    HttpClient client;
    HttpRequest request = HttpRequest::json(operation.verb, operation.url, operation.body);
    if (!operation.requestKey.isEmpty())
        request.setHeader("Idempotency-Key", operation.requestKey.toLatin1());
    request.timeout = operation.timeout;
    switch (operation.access) {
    case Access::Bearer: {
        // The pair and its version are read together, so the sign-out below can tell whether the
        // pair it found incomplete has been replaced since.
        const Session::Reading stored = co_await Session::read();
        const TokenModel &tokens = stored.pair;
        if (!tokens.isNotEmpty()) {
            // A sign-in stored while the server is told stays.
            const LogoutRequest withoutToken{QString()};
            co_await AuthRepository().logoutUnlessChanged(withoutToken, stored.version);
            throw RepositoryError::general();
        }
        // Must be set before the send: on a 401 the hook reads the refused token back from this
        // header.
        request.setHeader("Authorization", "Bearer " + tokens.token.toUtf8());
        client.addHook(std::make_unique<RefreshTokenInterceptor>());
        break;
    }
    // The refresh must not get the hook of the Bearer calls: its own 401 would then wait for the
    // very refresh it belongs to.
    case Access::TokenRefresh:
        client.addHook(std::make_unique<LogoutInterceptor>());
        break;
    case Access::Anonymous:
        break;
    }

    // A success may come from a hook: the replay after a 401, or the logout's response in place of
    // the refresh's.
    const HttpOutcome outcome = co_await client.send(std::move(request));
    if (!outcome.succeeded()) {
        const HttpFailure &failure = outcome.failure();
        throw RepositoryError(failureText(operation, failure),
                              failure.response ? failure.response->status : 0);
    }

    const HttpResponse &response = outcome.response();
    // A 204, for example, is returned under Any2xx, gives an empty result under EmptyOnOther2xx
    // and throws under Only200.
    if (response.status == 200 || operation.success == Success::Any2xx)
        co_return response;
    if (operation.success == Success::EmptyOnOther2xx)
        co_return std::nullopt;
    const QString serverText = response.text();
    throw RepositoryError(
        operation.otherSuccess.resolve(operation.errorKey, serverText, operation.errorKey));
}

// Here the exchange itself succeeded and only decoding failed, so the reason is the decoder's
// what() and the status comes from the caller.
RepositoryError RequestPipeline::undecodable(const Operation &operation,
                                             const std::exception &error, int status) {
    return RepositoryError(operation.undecodable.resolve(operation.errorKey, QString(),
                                                         QString::fromUtf8(error.what())),
                           status);
}
