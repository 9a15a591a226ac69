#include "server/account/auth_repository.h"

#include "contract/account/auth_api.h"
#include "contract/api_operations.h"
#include "contract/company/company_api.h"
#include "contract/users/users_api.h"
#include "records/account/current_user_model.h"
#include "server/network/api_call.h"
#include "server/network/endpoints.h"
#include "server/network/repository_error.h"
#include "server/network/request_pipeline.h"
#include "server/network/session.h"

QCoro::Task<std::optional<TokenModel>> AuthRepository::login(const LoginRequest &request) {
    return RequestPipeline::run<std::optional<TokenModel>>(
        apiCall(AuthApi::login, request,
                {.statuses = {{400, "validation_error"},
                              {401, FailureText::serverText()},
                              {404, "user_not_found"}},
                 .success = Success::EmptyOnOther2xx}));
}

QCoro::Task<> AuthRepository::register_(const RegisterUserRequest &request) {
    return RequestPipeline::run(apiCall(AuthApi::register_, request,
                                        {.statuses = {{409, "User_already_exists"}},
                                         .otherStatuses = "server_error",
                                         .success = Success::Any2xx}));
}

QCoro::Task<> AuthRepository::confirmEmail(const ConfirmEmailRequest &request) {
    return RequestPipeline::run(
        apiCall(AuthApi::confirmEmail, request,
                {.statuses = {{404, "user_not_found"}}, .success = Success::Any2xx}));
}

QCoro::Task<QString> AuthRepository::forgotPassword(const ForgotPasswordRequest &request) {
    return RequestPipeline::run(
        apiCall(AuthApi::forgotPassword, request, {.otherStatuses = "server_error"}));
}

QCoro::Task<> AuthRepository::resetPassword(const ResetPasswordRequest &request) {
    return RequestPipeline::run(
        apiCall(AuthApi::resetPassword, request, {.otherStatuses = "server_error"}));
}

QCoro::Task<> AuthRepository::updateEndpointUrl(const UpdateApiUrlRequest &request) {
    auto call = apiCall(CompanyApi::updateApiUrl, request,
                        // 404 from this server; 500 from earlier ones.
                        {.statuses = {{404, "company_not_found"}, {500, "company_not_found"}},
                         .otherStatuses = "server_error",
                         .noResponse = "invalid_web_service"});
    // The address as the user typed it: the stored one is changed only after
    // this call has succeeded.
    call.operation.url = Endpoints::url(request.apiUrl, CompanyApi::updateApiUrl);
    return RequestPipeline::run(std::move(call));
}

QCoro::Task<CurrentUserModel> AuthRepository::currentUser() {
    // The server's own words for every unmapped status; the callers show them as they are.
    return RequestPipeline::run<CurrentUserModel>(apiCall(
        api("GET /authentication/CurrentUser"), {.otherStatuses = FailureText::serverText(),
                                                 .noResponse = FailureText::failureText(),
                                                 .otherSuccess = FailureText::serverText(),
                                                 .undecodable = FailureText::failureText()}));
}

// The two updates name a user in their body, so they go out signed in like every
// other call of a signed-in user.
QCoro::Task<> AuthRepository::updateUser(const UpdateUserRequest &request) {
    return RequestPipeline::run(apiCall(UsersApi::update, request,
                                        {.statuses = {{406, FailureText::serverText()}},
                                         .otherStatuses = "server_error",
                                         .success = Success::Any2xx}));
}

QCoro::Task<> AuthRepository::updateUserPhoto(const UpdateUserPhotoRequest &request) {
    return RequestPipeline::run(
        apiCall(UsersApi::updatePhoto, request,
                {.otherStatuses = "server_error", .success = Success::Any2xx}));
}

// The two exchanges under refreshToken and logout, declared outside the
// coroutines that await them (see "Coroutines" in docs/ARCHITECTURE.md).
namespace {
QCoro::Task<std::optional<TokenModel>> sendRefresh(const TokenModel &stored) {
    const RefreshTokenRequest request{stored.token, stored.refreshToken};
    return RequestPipeline::run<std::optional<TokenModel>>(
        apiCall(AuthApi::refreshToken, request,
                {.access = Access::TokenRefresh, .success = Success::EmptyOnOther2xx}));
}

QCoro::Task<> sendLogout(const LogoutRequest &request) {
    return RequestPipeline::run(apiCall(AuthApi::logout, request));
}
} // namespace

QCoro::Task<std::optional<TokenModel>> AuthRepository::refreshToken() {
    try {
        const TokenModel stored = co_await Session::credentials();
        co_return co_await sendRefresh(stored);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<AuthRepository::Renewal> AuthRepository::refreshPair(TokenModel pair) {
    Renewal renewal;
    try {
        renewal.pair = co_await sendRefresh(pair);
        renewal.answered = true;
    } catch (const RepositoryError &error) {
        renewal.answered = error.status() != 0;
    } catch (...) {
        renewal.answered = true; // an answer that could not be read
    }
    co_return renewal;
}

QCoro::Task<> AuthRepository::endSession(const LogoutRequest &request) {
    try {
        co_await sendLogout(request);
    } catch (...) {
        // Nothing more can be done about a session the server keeps.
    }
}

QCoro::Task<> AuthRepository::logout(const LogoutRequest &request) {
    // The sign-out goes on whatever the server answered.
    co_await endSession(request);
    try {
        co_await Session::clearVault();
    } catch (...) {
        // A vault that cannot be cleared still leaves the user signed out.
    }
    Session::signOut();
}

QCoro::Task<> AuthRepository::logoutUnlessChanged(const LogoutRequest &request, quint64 version) {
    co_await endSession(request);
    co_await Session::signOutUnlessChanged(version);
}
