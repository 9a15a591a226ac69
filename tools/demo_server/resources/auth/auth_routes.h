#pragma once

#include "contract/account/confirm_email_request.h"
#include "contract/account/forgot_password_request.h"
#include "contract/account/login_request.h"
#include "contract/account/logout_request.h"
#include "contract/account/refresh_token_request.h"
#include "contract/account/register_user_request.h"
#include "contract/account/reset_password_request.h"
#include "contract/account/token_model.h"
#include "resources/routes.h"

// Signing in and out, the token refresh, the current user, registration and
// the account mails.
namespace auth {

TokenModel signIn(const Resources &r, const Call &call, const LoginRequest &request);
TokenModel refreshToken(const Resources &r, const Call &call, const RefreshTokenRequest &request);
void signOut(const Resources &r, const Call &call, const LogoutRequest &request);
Reply currentUser(const Resources &r, const Call &call);
void registerAccount(const Resources &r, const Call &call, const RegisterUserRequest &request);
void confirmEmail(const Resources &r, const Call &call, const ConfirmEmailRequest &request);
// The message to show, whether an account has the address or not.
QString forgotPassword(const Resources &r, const Call &call, const ForgotPasswordRequest &request);
void resetPassword(const Resources &r, const Call &call, const ResetPasswordRequest &request);

} // namespace auth

// Adds this folder's routes to the server's table.
void addAuthRoutes(Routes &routes);
