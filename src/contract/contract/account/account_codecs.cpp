// The codecs of the account's records, compiled once here (platform/json/json.h).
#include "contract/account/confirm_email_request.h"
#include "contract/account/forgot_password_request.h"
#include "contract/account/login_request.h"
#include "contract/account/logout_request.h"
#include "contract/account/refresh_token_request.h"
#include "contract/account/register_user_request.h"
#include "contract/account/reset_password_request.h"
#include "contract/account/token_model.h"
#include "platform/json/json.h"

// One line for each record AuthApi exchanges: TokenModel is the answer of login and refreshToken,
// the other seven are request bodies. The QString that forgotPassword answers is no record and has
// no line here.
KELO_JSON_CODECS(TokenModel);
KELO_JSON_CODECS(LoginRequest);
KELO_JSON_CODECS(RefreshTokenRequest);
KELO_JSON_CODECS(LogoutRequest);
KELO_JSON_CODECS(RegisterUserRequest);
KELO_JSON_CODECS(ConfirmEmailRequest);
KELO_JSON_CODECS(ForgotPasswordRequest);
KELO_JSON_CODECS(ResetPasswordRequest);
