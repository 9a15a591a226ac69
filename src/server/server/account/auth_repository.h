#pragma once

#include "contract/account/token_model.h"
#include "server/account/auth_repository_interface.h"

// The "/authentication" resource: signing in and everything around the account.
// Most calls are made before anybody is signed in, so they carry no token.
class AuthRepository : public AuthRepositoryInterface {
public:
    QCoro::Task<std::optional<TokenModel>> login(const LoginRequest &request) override;
    QCoro::Task<> register_(const RegisterUserRequest &request) override;
    QCoro::Task<> confirmEmail(const ConfirmEmailRequest &request) override;
    QCoro::Task<QString> forgotPassword(const ForgotPasswordRequest &request) override;
    QCoro::Task<> resetPassword(const ResetPasswordRequest &request) override;
    QCoro::Task<> updateEndpointUrl(const UpdateApiUrlRequest &request) override;
    QCoro::Task<CurrentUserModel> currentUser() override;
    QCoro::Task<> updateUser(const UpdateUserRequest &request) override;
    QCoro::Task<> updateUserPhoto(const UpdateUserPhotoRequest &request) override;
    QCoro::Task<std::optional<TokenModel>> refreshToken() override;
    QCoro::Task<> logout(const LogoutRequest &request) override;
    QCoro::Task<> endSession(const LogoutRequest &request) override;

    // The answer to renewing a pair: the new pair, if one came, and whether
    // the server answered at all (a refusal) or could not be reached.
    struct Renewal {
        std::optional<TokenModel> pair;
        bool answered = false;
    };
    // A new pair for `pair`, which the caller read when it chose to renew it.
    QCoro::Task<Renewal> refreshPair(TokenModel pair);
    // As logout, for a sign-in found lost by the reading at `version` (Session):
    // the vault and the sign-in state are left alone when another pair has been
    // stored since.
    QCoro::Task<> logoutUnlessChanged(const LogoutRequest &request, quint64 version);
};
