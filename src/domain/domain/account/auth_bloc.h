#pragma once

#include "contract/account/confirm_email_request.h"
#include "contract/account/forgot_password_request.h"
#include "contract/account/login_request.h"
#include "contract/account/register_user_request.h"
#include "contract/account/reset_password_request.h"
#include "contract/company/update_api_url_request.h"
#include "domain/account/current_user_data.h"
#include "domain/shared/request_event.h"
#include "platform/bloc/bloc.h"
#include "server/account/auth_repository_interface.h"

#include <chrono>
#include <functional>
#include <memory>

class DatabaseService;
class FeaturePages;
class UIBloc;

class AuthEvents {};

using RegisterUser = RequestEvent<struct RegisterUserTag, RegisterUserRequest>;

using ConfirmEmail = RequestEvent<struct ConfirmEmailTag, ConfirmEmailRequest>;

using LoginUser = RequestEvent<struct LoginUserTag, LoginRequest>;

// Restores a stored sign-in at start-up (and on narrow windows while signed out).
class AuthenticateSplashUser : public AuthEvents {};
// Posted by the server client after every sign-out.
class SetUnauthenticatedEvent : public AuthEvents {};
// Signs the user out, on the server and here.
class LogoutEvent : public AuthEvents {};

using ForgotPasswordEvent = RequestEvent<struct ForgotPasswordEventTag, ForgotPasswordRequest>;

using ResetPasswordEvent = RequestEvent<struct ResetPasswordEventTag, ResetPasswordRequest>;

// The login page's settings button: open the server address dialog.
class ShowUpdateEndpointEvent : public AuthEvents {};

using UpdateEndpointEvent = RequestEvent<struct UpdateEndpointEventTag, UpdateApiUrlRequest>;

// Whether a user is signed in. Every other state is one of its kinds with the
// flag false, telling an account page what happened; its status names the kind,
// so a page reads it without telling the classes apart.
class AuthStates : public BlocState {
public:
    enum class Status {
        plain,              // AuthStates itself: signed in or not
        showUpdateEndpoint, // ShowUpdateEndpointState
        registered,         // AuthSuccessRegistration
        emailConfirmation,  // ConfirmEmailState
        recoveryRequested,  // ForgotPasswordState
        emailSent,          // EmailSent
        passwordReset,      // PasswordReset
    };

    explicit AuthStates(bool isAuthenticated = false)
        : AuthStates(Status::plain, isAuthenticated) {}
    bool equals(const BlocState &other) const override {
        return BlocState::equals(other) &&
               static_cast<const AuthStates &>(other).isAuthenticated == isAuthenticated;
    }
    Status status;
    bool isAuthenticated;

protected:
    explicit AuthStates(Status status, bool isAuthenticated = false)
        : status(status)
        , isAuthenticated(isAuthenticated) {}
};

// One-shot: the login page opens the server address dialog.
class ShowUpdateEndpointState : public AuthStates {
public:
    ShowUpdateEndpointState()
        : AuthStates(Status::showUpdateEndpoint) {}
};

// One-shot: the account was created; the registration page confirms it.
class AuthSuccessRegistration : public AuthStates {
public:
    explicit AuthSuccessRegistration(QString email)
        : AuthStates(Status::registered)
        , email(std::move(email)) {}
    bool equals(const BlocState &other) const override {
        return AuthStates::equals(other) &&
               static_cast<const AuthSuccessRegistration &>(other).email == email;
    }
    QString email;
};

// One-shot: the outcome of an e-mail confirmation (true: confirmed).
class ConfirmEmailState : public AuthStates {
public:
    explicit ConfirmEmailState(bool confirmed)
        : AuthStates(Status::emailConfirmation)
        , confirmed(confirmed) {}
    bool equals(const BlocState &other) const override {
        return AuthStates::equals(other) &&
               static_cast<const ConfirmEmailState &>(other).confirmed == confirmed;
    }
    bool confirmed;
};

// A state that carries the server's answer to a recovery request.
class RecoveryAnswerState : public AuthStates {
public:
    RecoveryAnswerState(Status status, QString answer)
        : AuthStates(status)
        , answer(std::move(answer)) {}
    bool equals(const BlocState &other) const override {
        return AuthStates::equals(other) &&
               static_cast<const RecoveryAnswerState &>(other).answer == answer;
    }
    QString answer;
};

// Stands before every EmailSent, so that each recovery is reported.
class ForgotPasswordState : public RecoveryAnswerState {
public:
    explicit ForgotPasswordState(QString answer)
        : RecoveryAnswerState(Status::recoveryRequested, std::move(answer)) {}
};

class EmailSent : public RecoveryAnswerState {
public:
    explicit EmailSent(QString answer)
        : RecoveryAnswerState(Status::emailSent, std::move(answer)) {}
};

// One-shot: the server has taken the new password.
class PasswordReset : public AuthStates {
public:
    PasswordReset()
        : AuthStates(Status::passwordReset) {}
};

// The state holder of account access: whether a user is signed in, and every
// account request (sign-in and its restoring at start-up, registration, e-mail
// confirmation, password recovery and reset, sign-out, change of server). It
// writes what a sign-in brings to the vault, reports on the UI channel, and asks
// for the company's data again through the callback start-up gives it.
class AuthBloc : public Bloc<AuthStates> {
public:
    // Between an answer and the state that reports it, so the loading dialog
    // has closed first.
    static constexpr std::chrono::milliseconds settleDelay{100};
    // How long the message of a changed server shows before the program ends.
    static constexpr std::chrono::milliseconds restartDelay{1500};

    // The vault keeps the signed-in user's grants that `known` holds.
    AuthBloc(UIBloc &ui, DatabaseService &vault, const FeaturePages &known,
             std::shared_ptr<AuthRepositoryInterface> repository);

    // The in-memory current user ("userData") for the whole run.
    CurrentUserData &userData() { return _userData; }
    // The account operations on the server, for what reads the current user
    // again outside a sign-in (the user menu, a change of roles, a printed
    // document, the invoice editors' gate).
    const std::shared_ptr<AuthRepositoryInterface> &accounts() const { return _repository; }

    // Ends the program after a change of server; by default the event loop
    // ends with exit code 0. Tests put a function of their own.
    void setQuit(std::function<void()> quit) { _quit = std::move(quit); }

    // What asks for the company's data again after a sign-in or its restoring.
    // Start-up sets it: the company's holder belongs to the signed-in session.
    // Without one, nothing is asked.
    void setReloadCompany(std::function<void()> reload) { _reloadCompany = std::move(reload); }

private:
    QCoro::Task<> _registerUser(const RegisterUser &event);
    QCoro::Task<> _confirmEmail(const ConfirmEmail &event);
    QCoro::Task<> _loginUser(const LoginUser &event);
    QCoro::Task<> _authenticateSplashUser(const AuthenticateSplashUser &event);
    QCoro::Task<> _setUnauthenticatedEvent(const SetUnauthenticatedEvent &event);
    QCoro::Task<> _logoutEvent(const LogoutEvent &event);
    QCoro::Task<> _forgotPasswordEvent(const ForgotPasswordEvent &event);
    QCoro::Task<> _resetPasswordEvent(const ResetPasswordEvent &event);
    QCoro::Task<> _showUpdateEndpointEvent(const ShowUpdateEndpointEvent &event);
    QCoro::Task<> _updateEndpointEvent(const UpdateEndpointEvent &event);

    // Ends a request that showed the loading dialog with its failure: the dialog
    // closes, the error bar shows `text`, the state is the plain signed-out one.
    void fail(const QString &text);
    // Awaits `call` under the loading dialog: true once it is done and the
    // dialog has closed; false when it failed, ended by fail().
    QCoro::Task<bool> underLoading(QCoro::Task<> call);
    // Writes what a sign-in brings to the vault: the company, then the user with
    // the role and the granted routes.
    void storeUser(const CurrentUserModel &current);
    // Removes what a sign-in that failed half-way had written, so the next start
    // does not sign the user in with it. Never throws.
    QCoro::Task<> forgetSignIn();
    void reloadCompany();

    UIBloc &_ui;
    DatabaseService &_vault;
    const FeaturePages &_known;
    std::shared_ptr<AuthRepositoryInterface> _repository;
    CurrentUserData _userData;
    std::function<void()> _quit;
    std::function<void()> _reloadCompany;
    // The user asked to sign out: the sign-out that follows is no lost session.
    bool _signOutAsked = false;
};
