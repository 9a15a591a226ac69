#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

struct ConfirmEmailRequest;
class CurrentUserModel;
struct ForgotPasswordRequest;
struct LoginRequest;
struct LogoutRequest;
struct RegisterUserRequest;
struct ResetPasswordRequest;
class TokenModel;
struct UpdateApiUrlRequest;
struct UpdateUserPhotoRequest;
struct UpdateUserRequest;

// The account operations on the server. Each fails by throwing RepositoryError
// with one text, except refreshToken, logout and endSession, which never fail.
class AuthRepositoryInterface {
public:
    virtual ~AuthRepositoryInterface() = default;

    // Nothing when the server accepts without a token pair (201 to 299).
    virtual QCoro::Task<std::optional<TokenModel>> login(const LoginRequest &request) = 0;
    virtual QCoro::Task<> register_(const RegisterUserRequest &request) = 0;
    virtual QCoro::Task<> confirmEmail(const ConfirmEmailRequest &request) = 0;
    // The server's message.
    virtual QCoro::Task<QString> forgotPassword(const ForgotPasswordRequest &request) = 0;
    virtual QCoro::Task<> resetPassword(const ResetPasswordRequest &request) = 0;
    // Sent to the typed address itself, not to the stored one.
    virtual QCoro::Task<> updateEndpointUrl(const UpdateApiUrlRequest &request) = 0;
    virtual QCoro::Task<CurrentUserModel> currentUser() = 0;
    virtual QCoro::Task<> updateUser(const UpdateUserRequest &request) = 0;
    virtual QCoro::Task<> updateUserPhoto(const UpdateUserPhotoRequest &request) = 0;
    // A new pair for the stored one; nothing when the server gives none.
    virtual QCoro::Task<std::optional<TokenModel>> refreshToken() = 0;
    // Signs out on the server, then clears the vault and the sign-in state,
    // whatever the server answered.
    virtual QCoro::Task<> logout(const LogoutRequest &request) = 0;
    // Ends a session at the server only (one that could not be kept locally);
    // the vault and the sign-in state stay as they are. Never fails.
    virtual QCoro::Task<> endSession(const LogoutRequest &request) = 0;
};
