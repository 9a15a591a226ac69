#pragma once

#include "contract/account/confirm_email_request.h"
#include "contract/account/forgot_password_request.h"
#include "contract/account/login_request.h"
#include "contract/account/logout_request.h"
#include "contract/account/refresh_token_request.h"
#include "contract/account/register_user_request.h"
#include "contract/account/reset_password_request.h"
#include "contract/account/token_model.h"
#include "contract/api_operation.h"

#include <QString>

#include <array>

// Signing in and out, the token refresh, registration and the account
// e-mails' links, all asked without a sign-in. A password recovery answers the
// message to show. (The current user, "GET /authentication/CurrentUser", is
// not typed yet: the user record's writer writes only what a user may change,
// not what that answer carries.)
struct AuthApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<LoginRequest, TokenModel> login{Post, "/authentication/login",
                                                                    Anonymous, "", "login_error"};
    static constexpr ApiOperationOf<RefreshTokenRequest, TokenModel> refreshToken{
        Post, "/authentication/refreshToken", Anonymous, "", ""};
    static constexpr ApiOperationOf<LogoutRequest, void> logout{Post, "/authentication/logout",
                                                                Anonymous, "", ""};
    static constexpr ApiOperationOf<RegisterUserRequest, void> register_{
        Post, "/authentication/register", Anonymous, "", "register_error"};
    static constexpr ApiOperationOf<ConfirmEmailRequest, void> confirmEmail{
        Post, "/authentication/ConfirmEmail", Anonymous, "", "error_validating_user"};
    static constexpr ApiOperationOf<ForgotPasswordRequest, QString> forgotPassword{
        Post, "/authentication/ForgotPassword", Anonymous, "", "register_error"};
    static constexpr ApiOperationOf<ResetPasswordRequest, void> resetPassword{
        Post, "/authentication/ResetPassword", Anonymous, "", "register_error"};

    static constexpr std::array<const ApiOperation *, 7> operations{
        &login, &refreshToken, &logout, &register_, &confirmEmail, &forgotPassword, &resetPassword};
};
